#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/BinaryMessage.h"

// The file forms and ids every file of the app's own making rests on.
class Utilities {
public:
    enum class ESaveTypes { Readable = 0, Unreadable = 1 };

    static inline const std::string SaveExtensionName = ".lunabell";

    static BinaryMessage::Bytes ObjectToByteArray(std::string_view text) { return BinaryMessage::FromText(text); }
    static BinaryMessage::Bytes ObjectToByteArray(std::span<const std::uint8_t> bytes) {
        return BinaryMessage::FromBytes(bytes);
    }
    static std::optional<BinaryMessage::Root> ByteArrayToObject(std::span<const std::uint8_t> bytes) {
        return BinaryMessage::Read(bytes);
    }

    // Decimal text of the first six bytes (big-endian) of SHA-256 over the object-to-bytes form. A text and
    // a byte sequence with the same bytes get different ids.
    static std::string GenerateUniqueId(std::string_view text);
    static std::string GenerateUniqueId(std::span<const std::uint8_t> bytes);

    // MD5 of the object-to-bytes form, 32 upper-case hex digits.
    static std::string GetMD5CheckSum(std::string_view text);
    static std::string GetMD5CheckSum(std::span<const std::uint8_t> bytes);

private:
    static std::string IdOfMessage(const BinaryMessage::Bytes& message);
};
