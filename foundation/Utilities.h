#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/JsonRecord.h"
#include "foundation/BinaryMessage.h"

// The file forms and ids every file of the app's own making rests on.
class Utilities {
public:
    enum class ESaveTypes { Readable = 0, Unreadable = 1 };

    static inline const std::string SaveExtensionName = ".lunabell";

    // The folder "Save" in the app's persistent data folder.
    static std::filesystem::path SavePath();

    // Writes `data` to location/key+extension (defaults: SavePath and SaveExtensionName) and sets the
    // integrity entry key+"MD5" in the preference store, then flushes the store. Returns the Base64 text
    // wrapped into an Unreadable file, the data itself for Readable, an empty text (writing nothing) for
    // any other type, and nothing when the write failed (the integrity entry then keeps its value).
    static std::optional<std::string> SaveJson(std::string_view data, std::string_view key, ESaveTypes type,
                                               const std::optional<std::filesystem::path>& location = std::nullopt,
                                               std::string_view extension = SaveExtensionName);
    // The stored text; nothing when the file is absent, unreadable, damaged or fails its integrity check.
    // Never writes or deletes.
    static std::optional<std::string> LoadJsonData(std::string_view key, ESaveTypes type,
                                                   const std::optional<std::filesystem::path>& location = std::nullopt,
                                                   std::string_view extension = SaveExtensionName);
    template <class T>
    static std::optional<T> LoadJsonData(std::string_view key, ESaveTypes type,
                                         const std::optional<std::filesystem::path>& location = std::nullopt,
                                         std::string_view extension = SaveExtensionName) {
        auto text = LoadJsonData(key, type, location, extension);
        if (!text) return std::nullopt;
        return engine::JsonRecord::Load<T>(*text);
    }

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
    static std::string IntegrityOf(std::span<const std::uint8_t> fileBytes);
};
