#include "foundation/Utilities.h"

#include "engine/data/Digest.h"

std::string Utilities::IdOfMessage(const BinaryMessage::Bytes& message) {
    const auto digest = engine::Digest::Sha256(message);
    std::uint64_t value = 0;
    for (int i = 0; i < 6; ++i) value = (value << 8) | digest[static_cast<std::size_t>(i)];
    return std::to_string(value);
}

std::string Utilities::GenerateUniqueId(std::string_view text) { return IdOfMessage(ObjectToByteArray(text)); }

std::string Utilities::GenerateUniqueId(std::span<const std::uint8_t> bytes) {
    return IdOfMessage(ObjectToByteArray(bytes));
}

std::string Utilities::GetMD5CheckSum(std::string_view text) {
    return engine::Digest::Hex(engine::Digest::Md5(ObjectToByteArray(text)), engine::Digest::Case::Upper);
}

std::string Utilities::GetMD5CheckSum(std::span<const std::uint8_t> bytes) {
    return engine::Digest::Hex(engine::Digest::Md5(ObjectToByteArray(bytes)), engine::Digest::Case::Upper);
}
