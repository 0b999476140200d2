/*
 * Saves and loads texts whose file must match a digest in the preference store, and supplies the
 * hashing, folder, download, CSV and number helpers around that. SaveJson and LoadJsonData are
 * mirror images: both derive the same file name and entry names from the key, and both pass the
 * finished file bytes to IntegrityOf. The ids, the checksums and the Unreadable form all rest on
 * the message form made by ObjectToByteArray, so a change there affects files already saved. The
 * text helpers work on views into the caller's text and copy only what they return.
 */
#include "foundation/utilities/Utilities.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/evp.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/data/Base64.h"
#include "engine/data/Digest.h"
#include "engine/data/JsonText.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileStore.h"
#include "engine/net/BlockingHttp.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"

// Without a running application the result is the relative path "Save", which resolves against the
// working directory.
std::filesystem::path Utilities::SavePath() {
    const auto* application = engine::Application::Current();
    return (application ? application->PersistentDataPath() : std::filesystem::path()) / "Save";
}

// Two hashes in a row: MD5 over the file bytes, then the id of those digest bytes. The stored
// entries hold this decimal text, so altering either step makes existing files fail the check in
// LoadJsonData.
std::string Utilities::IntegrityOf(std::span<const std::uint8_t> fileBytes) {
    return GenerateUniqueId(engine::Digest::Md5(fileBytes));
}

namespace {

// Sets the preference string, or removes it when there was none, to put back what a failed save changed.
void RestoreString(engine::PreferenceStore& store, const std::string& key, const std::optional<std::string>& value) {
    if (value)
        store.SetString(key, *value);
    else
        store.DeleteKey(key);
}

// Keeps a missing entry apart from an empty one, so that RestoreString can delete the key again
// instead of leaving an empty string behind.
std::optional<std::string> StoredString(const engine::PreferenceStore& store, const std::string& key) {
    if (!store.HasKey(key)) return std::nullopt;
    return store.GetString(key);
}

}  // namespace

std::optional<std::string> Utilities::SaveJson(std::string_view data, std::string_view key, ESaveTypes type,
                                               const std::optional<std::filesystem::path>& location,
                                               std::string_view extension) {
    // This comes before any path or store is touched, so an unknown type has no effect at all.
    if (type != ESaveTypes::Readable && type != ESaveTypes::Unreadable) return std::string();
    const std::string name = std::string(key) + std::string(extension);
    const auto path = engine::FileStore(location.value_or(SavePath())).PathOf(name);
    if (!path) {
        engine::Log::Error("SaveJson: refused a name outside the data folder: " + name);
        return std::nullopt;
    }
    auto* world = engine::World::Current();
    if (!world) {
        engine::Log::Error("SaveJson: there is no world, so no preference store for the integrity entry of " + name);
        return std::nullopt;
    }
    std::string result;
    BinaryMessage::Bytes content;
    // The text is wrapped as a message, turned into Base64, and that Base64 text is wrapped as a
    // message again. The caller gets the Base64 text, while the file and its digest use the outer
    // message.
    if (type == ESaveTypes::Unreadable) {
        result = engine::Base64::Encode(ObjectToByteArray(data));
        content = ObjectToByteArray(result);
    } else {
        result = std::string(data);
        content.assign(data.begin(), data.end());
    }
    engine::AtomicFile file(*path);
    if (!file.Open() || !file.Append(content.data(), content.size())) {
        engine::Log::Error("SaveJson: could not write " + name + ": " + file.ErrorText());
        return std::nullopt;
    }
    // The new file waits beside the old one until its integrity entry is on disk. The former digest is
    // kept as well, so a crash between the flush and the rename still finds the old file valid.
    auto& store = world->Service<engine::PreferenceStore>();
    // The entry name is built from the key alone, without the folder or the extension, so files
    // that share a key share one entry.
    const std::string integrityKey = std::string(key) + "MD5";
    const std::string previousKey = integrityKey + std::string(kPreviousIntegritySuffix);
    const auto formerEntry = StoredString(store, integrityKey);
    const auto formerPrevious = StoredString(store, previousKey);
    // The former digest must move to the previous key before the current one is overwritten. With
    // current A and previous Z, saving a file of digest B leaves current B and previous A, and
    // restore puts back A and Z. On a first save there is no former entry, so the previous key is
    // removed.
    RestoreString(store, previousKey, formerEntry);
    store.SetString(integrityKey, IntegrityOf(content));
    const auto restore = [&] {
        RestoreString(store, integrityKey, formerEntry);
        RestoreString(store, previousKey, formerPrevious);
    };
    // A store kept in memory only cannot flush: a new file still serves this run, but an existing one is
    // kept, since its digest may sit in the database that the store could not open.
    std::error_code ignored;
    if (!store.Save() && (store.IsPersistent() || std::filesystem::exists(*path, ignored))) {
        restore();
        file.Discard();
        const std::string message =
            "SaveJson: the integrity entry of " + name + " could not be stored; the file keeps its former content";
        if (store.IsPersistent())
            engine::Log::AppError(message);  // the store has logged why
        else
            engine::Log::Error(message);
        return std::nullopt;
    }
    // Up to here the old file is untouched. If the replacement fails, the entries go back and are
    // flushed again, because the new digest is already stored.
    if (!file.Commit()) {
        restore();
        store.Save();  // the old file matches the kept former digest either way
        engine::Log::Error("SaveJson: could not write " + name + ": " + file.ErrorText());
        return std::nullopt;
    }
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
    // Undoes SaveJson's layers from the outside in: message, Base64, message. Each step runs only
    // if the one before it gave a result, so damage at any layer, or a message holding something
    // other than a text, leaves the text unset. A type that is neither Unreadable nor Readable
    // ends the same way.
    if (type == ESaveTypes::Unreadable) {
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
    // The digest covers the raw file bytes, not the decoded text, just as SaveJson computed it
    // before writing.
    const std::string digest = IntegrityOf(*bytes);
    const auto matches = [&digest](const std::string& entryKey) {
        return engine::PlayerPrefs::HasKey(entryKey) && engine::PlayerPrefs::GetString(entryKey) == digest;
    };
    // A missing entry counts as a mismatch, so a file with neither entry in the store is not
    // loaded.
    if (!matches(integrityKey) && !matches(integrityKey + std::string(kPreviousIntegritySuffix))) return std::nullopt;
    return text;
}

std::string Utilities::IdOfMessage(const BinaryMessage::Bytes& message) {
    const auto digest = engine::Digest::Sha256(message);
    std::uint64_t value = 0;
    // Each round shifts the value by one byte and adds the next, so bytes 0, 0, 0, 0, 1, 2 give 1
    // * 256 + 2 = 258. Six bytes stay below 2^48, which means at most 15 digits and no leading
    // zeros.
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

// ---- Digests, copies, files ----

std::optional<std::string> Utilities::CreateDirectoryMd5(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::string> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) paths.push_back(it->path().string());
    }
    if (error) {
        engine::Log::Error("CreateDirectoryMd5: cannot read " + folder.string() + ": " + error.message());
        return std::nullopt;
    }
    // The iterator's order is unspecified, and the digest depends on the order in which files are
    // fed in.
    std::sort(paths.begin(), paths.end());
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        engine::Log::Error("CreateDirectoryMd5: no MD5 digest");
        return std::nullopt;
    }
    std::vector<char> buffer(1 << 16);
    for (const std::string& path : paths) {
        // The path enters the digest as the iterator spelled it, so the same files under another
        // folder, or the same folder given as a relative path, produce a different result.
        EVP_DigestUpdate(context.get(), path.data(), path.size());
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            engine::Log::Error("CreateDirectoryMd5: cannot read " + path);
            return std::nullopt;
        }
        // The last read normally hits the end of the file and fails, yet still delivers bytes, so
        // gcount decides what is hashed. A file of 70000 bytes comes as 65536 and then 4464.
        while (file) {
            file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            if (file.gcount() > 0)
                EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(file.gcount()));
        }
        // Reaching the end sets only the eof and fail bits; bad means a real read error, and then
        // no digest is returned for a partly read folder.
        if (file.bad()) {
            engine::Log::Error("CreateDirectoryMd5: cannot read " + path);
            return std::nullopt;
        }
    }
    engine::Digest::Md5Bytes digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest.data(), &length);
    return engine::Digest::Hex(digest, engine::Digest::Case::Lower);
}

bool Utilities::Empty(const std::filesystem::path& folder) {
    std::error_code error;
    // The entries are gathered before anything is removed, since deleting while iterating leaves
    // it unspecified whether the iterator sees the change.
    std::vector<std::filesystem::path> entries;
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        entries.push_back(it->path());
    }
    bool emptied = !error;
    // One failed removal does not stop the others. If listing broke off with an error, the entries
    // found so far are still removed, but the result is false.
    for (const auto& entry : entries) {
        std::error_code removeError;
        std::filesystem::remove_all(entry, removeError);  // removes links themselves, never their targets
        if (removeError) {
            engine::Log::Error("Empty: cannot delete " + entry.string() + ": " + removeError.message());
            emptied = false;
        }
    }
    if (error) engine::Log::Error("Empty: cannot read " + folder.string() + ": " + error.message());
    return emptied;
}

// ---- Network ----

engine::Routine Utilities::HttpDownload(std::string url, DownloadSuccess onSuccess, DownloadFailure onFailure,
                                        bool background) {
    const auto fail = [&onFailure](const std::string& message) {
        if (onFailure) onFailure(message);
    };
    // Raised before the world is looked up, so listeners hear of a foreground download even when
    // it fails at once.
    if (!background) OnLoad.Invoke();
    engine::World* world = engine::World::Current();
    if (!world) {
        fail("no running world");
        co_return;
    }
    std::shared_ptr<engine::HttpRequest> request = world->Service<engine::HttpClient>().Get(url);
    // The routine is suspended here until the request is done; its parameters were taken by value,
    // so they live on in the routine's own frame.
    co_await engine::Wait::For(request);
    if (!request->Succeeded()) {
        fail(request->ErrorText());
        co_return;
    }
    std::string text = request->Text();
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    auto json = engine::JsonText::Parse(text, engine::JsonText::kDefaultMaxDepth, url);
    if (!json || !json->is_object()) {
        // A text that is no JSON object is the server's fault: the caller hears of it, nothing throws.
        fail("the answer from " + url + " is no JSON object");
        co_return;
    }
    // The storage is local to the routine and passed by reference, so onSuccess must copy whatever
    // it wants to keep.
    DataStorage storage;
    storage.JsonList.push_back(std::move(*json));
    engine::Log::AppInfo("Get From " + url);
    engine::Log::AppInfo("Data from post " + text);
    if (onSuccess) onSuccess(storage);
}

bool Utilities::RemoteFileExists(const std::string& url) { return engine::BlockingHttp::Exists(url); }

void Utilities::InternetStateChange(const std::function<void(bool)>& callback) {
    if (!callback) return;
    bool up = false;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) == 0) {
        // The list has one entry per address, so an interface can turn up several times; one that
        // is up, running and not loopback is enough. This tells of a local link, not of whether
        // any server can be reached.
        for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
            const unsigned flags = entry->ifa_flags;
            if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) up = true;
        }
        freeifaddrs(interfaces);
    } else {
        engine::Log::Error("InternetStateChange: cannot list the network interfaces");
    }
    // The callback also runs when the interfaces cannot be listed, with false.
    callback(up);
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text and be hex, otherwise the "%" is copied as it
        // stands. "%41" gives 4 * 16 + 1 = 65, the letter A, while "100%" stays unchanged.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            decoded.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Always returns at least one piece and keeps empty ones: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece. The pieces point into the given text and must not outlive it.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

// Cuts first and decodes last, so an encoded slash or dot is not mistaken for a separator.
// "files/My%20Pack.v2.zip?x=1" loses its query, then its folder, then everything from the first
// dot, and "My%20Pack" becomes "My Pack".
std::string Utilities::GetFileName(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = url.rfind('/');
    std::string_view segment = slash == std::string_view::npos ? url : url.substr(slash + 1);
    return PercentDecode(segment.substr(0, segment.find('.')));
}

// ---- JSON ----

std::optional<std::string> Utilities::GetJsonFromCSV(std::optional<std::string_view> csv) {
    if (!csv) return std::nullopt;
    std::vector<std::string_view> lines;
    // Blank lines are dropped before the header is picked, so the header is the first line with
    // content. Every line feed ends a row and every comma ends a field; quotes have no special
    // meaning.
    for (std::string_view line : SplitAt(*csv, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);  // files written with CR LF line ends
        if (!line.empty()) lines.push_back(line);
    }
    if (lines.empty()) {
        engine::Log::Error("GetJsonFromCSV: the text has no header line");
        return std::nullopt;
    }
    const auto header = SplitAt(lines.front(), ',');
    // The ordered form keeps the fields of each object in header order; the plain json type would
    // sort them by name.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const auto fields = SplitAt(lines[row], ',');
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // A short row simply lacks the names it has no field for, and fields beyond the header are
        // dropped.
        for (std::size_t i = 0; i < std::min(header.size(), fields.size()); ++i) {
            const std::string name(header[i]);
            // Only what is a JSON number stands bare, so a field never breaks the document.
            auto number = nlohmann::ordered_json::parse(TrimBlanks(fields[i]), nullptr, false);
            if (!number.is_discarded() && number.is_number())
                object[name] = std::move(number);
            else
                object[name] = std::string(fields[i]);
        }
        rows.push_back(std::move(object));
    }
    // Bytes that are not valid UTF-8 are replaced in the output; the default handler would throw.
    return rows.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// ---- Numbers ----

std::vector<std::int32_t> Utilities::GetIntFromString(std::string_view text) {
    std::vector<std::int32_t> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        // Everything but a digit is a separator, signs and decimal points included: "a12b-3.5"
        // gives 12, 3 and 5.
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        std::int32_t value = 0;
        // The run holds digits only, so the one way to fail is the range: 2147483647 is accepted,
        // 2147483648 is logged and left out.
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + i, value);
        if (error == std::errc())
            numbers.push_back(value);
        else
            engine::Log::Error("GetIntFromString: " + std::string(text.substr(start, i - start)) + " is beyond an int");
    }
    return numbers;
}

std::int32_t Utilities::ToInt(std::optional<std::string_view> text) {
    if (!text) return 0;
    std::string_view digits = TrimBlanks(*text);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number has to fill the whole text: "12a" stops early and gives 0, as does a value beyond
    // the int range. A caller cannot tell these from a real "0".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

// Parses like ToInt but lets the caller choose the failure value. The unsigned parse takes no
// minus sign, so "-1" gives failResult rather than wrapping to a large number.
std::uint32_t Utilities::TryParseConvinience(std::optional<std::string_view> text, std::uint32_t failResult) {
    if (!text) return failResult;
    std::string_view digits = TrimBlanks(*text);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return failResult;
    return value;
}

float Utilities::RoundTo(float value, int digits) {
    // The scaling is done in double to keep float rounding out of the half-way test. RoundTo(1.25,
    // 1) scales to 12.5, rounds to the even 12 and gives 1.2. The tie rule comes from the current
    // floating-point rounding mode, which is to-nearest-even by default.
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

float Utilities::GetRandomNumberAround(float value, float up, float down) {
    // The draws are separate statements because C++ does not fix the order in which function
    // arguments are evaluated; nesting them could change the results for a given generator state.
    // For value 10, up 2 and down 3, a lies in 10 to 12, b in 7 to 10, and the result between b
    // and a.
    const float a = engine::Random::Range(value, value + up);
    const float b = engine::Random::Range(value - down, value);
    return engine::Random::Range(b, a);
}
