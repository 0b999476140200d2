/*
 * Stores texts as files paired with an integrity entry in the preference store, and hands a text
 * back only when file and entry agree. SaveJson turns the text into bytes, writes them, then
 * records an id made from those same bytes; LoadJsonData undoes the form and makes the id again to
 * compare. Ids and checksums hash the message form built by ObjectToByteArray, so they differ from
 * a plain hash of the input.
 */
#include "foundation/Utilities.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Digest.h"
#include "engine/files/FileStore.h"
#include "engine/storage/PlayerPrefs.h"

// With no current application the base path is empty and the result is the relative path "Save".
std::filesystem::path Utilities::SavePath() {
    const auto* application = engine::Application::Current();
    return (application ? application->PersistentDataPath() : std::filesystem::path()) / "Save";
}

// A hash of a hash: the MD5 digest of the bytes goes through GenerateUniqueId, which gives a short
// decimal text.
std::string Utilities::IntegrityOf(std::span<const std::uint8_t> fileBytes) {
    return GenerateUniqueId(engine::Digest::Md5(fileBytes));
}

std::optional<std::string> Utilities::SaveJson(std::string_view data, std::string_view key, ESaveTypes type,
                                               const std::optional<std::filesystem::path>& location,
                                               std::string_view extension) {
    if (type != ESaveTypes::Readable && type != ESaveTypes::Unreadable) return std::string();
    const engine::FileStore folder(location.value_or(SavePath()));
    const std::string name = std::string(key) + std::string(extension);
    std::string result;
    BinaryMessage::Bytes content;
    // Unreadable wraps twice: text to message, message to Base64, Base64 text to a second message.
    // LoadJsonData peels these layers in reverse, so both must change together.
    if (type == ESaveTypes::Unreadable) {
        result = engine::Base64::Encode(ObjectToByteArray(data));
        content = ObjectToByteArray(result);
    } else {
        result = std::string(data);
        content.assign(data.begin(), data.end());
    }
    // The file goes first, atomically; the integrity entry only once it is there, and the store is flushed
    // so the pair survives a crash.
    if (!folder.WriteBytes(name, content)) {
        engine::Log::AppError("SaveJson: could not write " + name);
        return std::nullopt;
    }
    // The entry's name comes from the key alone, so saves that share a key share the entry,
    // whatever their folder or extension.
    engine::PlayerPrefs::SetString(std::string(key) + "MD5", IntegrityOf(content));
    engine::PlayerPrefs::Save();
    return result;
}

std::optional<std::string> Utilities::LoadJsonData(std::string_view key, ESaveTypes type,
                                                   const std::optional<std::filesystem::path>& location,
                                                   std::string_view extension) {
    const engine::FileStore folder(location.value_or(SavePath()));
    const std::string name = std::string(key) + std::string(extension);
    if (!folder.Exists(name)) return std::nullopt;
    auto bytes = folder.ReadBytes(name);
    if (!bytes) return std::nullopt;
    std::optional<std::string> text;
    if (type == ESaveTypes::Unreadable) {
        // A layer that fails to decode leaves the next one empty, so a damaged file ends with no
        // text instead of a partial one.
        auto outer = ByteArrayToObject(*bytes);
        const auto* base64 = outer ? std::get_if<std::string>(&*outer) : nullptr;
        auto innerBytes = base64 ? engine::Base64::Decode(*base64) : std::nullopt;
        auto inner = innerBytes ? ByteArrayToObject(*innerBytes) : std::nullopt;
        if (const auto* stored = inner ? std::get_if<std::string>(&*inner) : nullptr) text = *stored;
    } else if (type == ESaveTypes::Readable) {
        if (auto path = folder.PathOf(name)) engine::Log::AppInfo("saveFilePath" + path->string());
        text = std::string(bytes->begin(), bytes->end());
    }
    if (!text) return std::nullopt;
    const std::string integrityKey = std::string(key) + "MD5";
    // The id is taken over the file's bytes as read, not over the decoded text, because SaveJson
    // hashed the bytes it wrote. A missing entry counts as a mismatch.
    if (!engine::PlayerPrefs::HasKey(integrityKey) || engine::PlayerPrefs::GetString(integrityKey) != IntegrityOf(*bytes)) {
        return std::nullopt;
    }
    return text;
}

std::string Utilities::IdOfMessage(const BinaryMessage::Bytes& message) {
    const auto digest = engine::Digest::Sha256(message);
    std::uint64_t value = 0;
    // The first byte ends up highest: 0, 0, 0, 0, 1, 2 gives 1 * 256 + 2 = 258. Six bytes keep the
    // value below 2^48, and leading zeros are not printed.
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
