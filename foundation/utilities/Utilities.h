#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/data/JsonRecord.h"
#include "foundation/utilities/BinaryMessage.h"
#include "foundation/extensions/EnumInfo.h"
#include "foundation/utilities/DataStorage.h"
#include "foundation/utilities/fields/FieldTable.h"

// The app's static utilities: the file forms and ids every file of the app's own making rests on, folder
// digests, a JSON download, CSV to JSON, enumeration parsing, list stepping, number helpers, and the
// recording and restoring of field values through a type's FieldTable.
// Failures give one log line and an empty or default result; nothing throws.
class Utilities {
public:
    enum class ESaveTypes { Readable = 0, Unreadable = 1 };

    static inline const std::string SaveExtensionName = ".lunabell";
    // Appended to an integrity key for the digest of the file that the last save replaced.
    static constexpr std::string_view kPreviousIntegritySuffix = "Previous";

    // The folder "Save" in the app's persistent data folder.
    static std::filesystem::path SavePath();

    // Writes `data` to location/key+extension (defaults: SavePath and SaveExtensionName) and sets the
    // integrity entry key+"MD5" in the preference store, keeping the former one under
    // key+"MD5"+kPreviousIntegritySuffix. The file replaces the old one only once the store is flushed.
    // Returns the Base64 text wrapped into an Unreadable file, the data itself for Readable, an empty text
    // (writing nothing) for any other type, and nothing when the file or the flush failed (the old file
    // and both entries then keep their values).
    static std::optional<std::string> SaveJson(std::string_view data, std::string_view key, ESaveTypes type,
                                               const std::optional<std::filesystem::path>& location = std::nullopt,
                                               std::string_view extension = SaveExtensionName);
    // The stored text; nothing when the file is absent, unreadable, damaged or fails its integrity check.
    // A file matching the kept former digest passes too: a save may have stopped before its rename.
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
        return engine::JsonRecord::Load<T>(*text, key);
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

    // Raised when a foreground HttpDownload starts. Nothing raises OnLoadDone; it is kept for its listeners.
    static inline engine::Event<> OnLoad;
    static inline engine::Event<> OnLoadDone;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(OnLoad, OnLoadDone);

    // ---- Digests, copies, files ----

    // MD5 over every file under the folder (sorted by full path): each path's UTF-8 bytes, then the file's
    // content; 32 lower-case hex digits. Nothing (one log line) when the folder cannot be read.
    static std::optional<std::string> CreateDirectoryMd5(const std::filesystem::path& folder);
    // A deep copy: the app's records are plain values, so their copy constructor is the copy.
    template <class T>
    static T Clone(const T& record) {
        return record;
    }
    // Deletes every file and subfolder in the folder; the folder stays. False when something stayed.
    static bool Empty(const std::filesystem::path& folder);

    // ---- Network ----

    using DownloadSuccess = std::function<void(const DataStorage&)>;
    using DownloadFailure = std::function<void(const std::string& error)>;
    // A routine (run it on a component): GET the URL, parse the text (a leading byte-order mark dropped) as
    // one JSON object, and hand it over in a DataStorage. A request error or a text that is no JSON object
    // goes to onFailure with its message.
    static engine::Routine HttpDownload(std::string url, DownloadSuccess onSuccess, DownloadFailure onFailure,
                                        bool background);
    // A blocking HEAD with the short time-outs; true only for status 200.
    static bool RemoteFileExists(const std::string& url);
    // Calls back at once with whether any network interface other than loopback is up.
    static void InternetStateChange(const std::function<void(bool)>& callback);
    // The base name of the URL's last path segment (query and fragment left out): the percent-decoded part
    // before its first ".".
    static std::string GetFileName(std::string_view url);

    // ---- JSON ----

    // The CSV text as an indented JSON array of objects keyed by the header names; fields that read as
    // numbers stay bare, others become (escaped) texts. Nothing for a missing or empty text.
    static std::optional<std::string> GetJsonFromCSV(std::optional<std::string_view> csv);

    // ---- Enumerations, lists, sequences ----

    // The value named by the text (name or number, exact case); the default for anything else.
    template <DescribedEnum T>
    static T ToEnum(std::string_view text, T defaultValue) {
        if (text.empty()) return defaultValue;
        if (const auto* entry = EnumEntries<T>::ByName(text)) return entry->value;
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) return defaultValue;
        return EnumEntries<T>::ByNumber(number).value_or(defaultValue);
    }
    // The element after the item's first occurrence; the first element when the item is last or absent.
    // An empty list logs one line and gives the element type's default.
    template <class T>
    static T NextOf(const std::vector<T>& list, const T& item) {
        if (list.empty()) {
            engine::Log::Error("NextOf: the list is empty");
            return T{};
        }
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end() || std::next(it) == list.end()) return list.front();
        return *std::next(it);
    }
    // f(a, b) for pairs taken in step, as long as both sequences have elements.
    template <class A, class B, class F>
    static auto Zip(const std::vector<A>& seqA, const std::vector<B>& seqB, F&& combine) {
        std::vector<std::invoke_result_t<F&, const A&, const B&>> zipped;
        const std::size_t count = std::min(seqA.size(), seqB.size());
        zipped.reserve(count);
        for (std::size_t i = 0; i < count; ++i) zipped.push_back(combine(seqA[i], seqB[i]));
        return zipped;
    }
    // Each field of the table as name -> text form, sorted by name.
    template <HasFieldTable T>
    static std::map<std::string, std::string> GetQueriesFromFields(const T& object) {
        std::map<std::string, std::string> queries;
        for (const auto& field : FieldTable<T>::Fields()) queries[std::string(field.name)] = field.get(object).Text();
        return queries;
    }

    // ---- Numbers ----

    static float Fraction(float number, float percentage) { return percentage / 100.0f * number; }
    // The runs of decimal digits as ints, in order; a run beyond the int range is left out (one log line).
    static std::vector<std::int32_t> GetIntFromString(std::string_view text);
    static int LimitToRange(int value, int inclusiveMinimum, int inclusiveMaximum) {
        if (value < inclusiveMinimum) return inclusiveMinimum;
        if (value > inclusiveMaximum) return inclusiveMaximum;
        return value;
    }
    // The text as an int (blanks around it and a sign allowed); 0 for a missing text or anything else.
    static std::int32_t ToInt(std::optional<std::string_view> text);
    static std::uint32_t TryParseConvinience(std::optional<std::string_view> text, std::uint32_t failResult);
    // Rounded to `digits` decimals, halves to the even neighbour.
    static float RoundTo(float value, int digits);
    static bool DifferenceCompare(float value, float other, float tolerance) {
        return std::abs(value - other) < tolerance;
    }
    // Three draws of the engine's generator, in this order: a in [v, v+up], b in [v-down, v], then [b, a].
    static float GetRandomNumberAround(float value, float up, float down);

    // ---- Field values ----

    // The table's fields without those marked with SkipFieldAttribute, in table order.
    template <HasFieldTable T>
    static std::vector<FieldInfo<T>> GetFilteredFieldInfos() {
        std::vector<FieldInfo<T>> fields = FieldTable<T>::Fields();
        std::erase_if(fields, [](const FieldInfo<T>& field) { return field.skipped; });
        return fields;
    }
    template <HasFieldTable T>
    static std::vector<FieldValue> RecordClassDefault(const T& object) {
        std::vector<FieldValue> values;
        for (const auto& field : GetFilteredFieldInfos<T>()) values.push_back(field.get(object));
        return values;
    }
    // Sets the filtered fields from the values, by position. A value of the wrong type is skipped and a
    // count that differs from the fields' is set as far as both go; each logs one line.
    template <HasFieldTable T>
    static void SetClassDefaults(T& object, const std::vector<FieldValue>& values) {
        const auto fields = GetFilteredFieldInfos<T>();
        if (fields.size() != values.size()) {
            engine::Log::Error("SetClassDefaults: " + std::to_string(values.size()) + " values for " +
                               std::to_string(fields.size()) + " fields");
        }
        for (std::size_t i = 0; i < std::min(fields.size(), values.size()); ++i) {
            if (!fields[i].set(object, values[i])) {
                engine::Log::Error("SetClassDefaults: value of another type for " + std::string(fields[i].name));
            }
        }
    }

private:
    static std::string IdOfMessage(const BinaryMessage::Bytes& message);
    static std::string IntegrityOf(std::span<const std::uint8_t> fileBytes);
};
