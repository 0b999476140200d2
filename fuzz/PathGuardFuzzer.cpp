// The path guard and the names made from links: whatever SafePath accepts stays inside its base folder,
// also once every percent escape in it is decoded (as a server or URL helper later may); the download
// cache's file for a URL sits in its type's folder; a thumbnail link's file sits in the thumbnails' folder.
// The input is a name (checked against fixed bases) and, after its first line break, a name checked
// against the first line as the base.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "FuzzWorld.h"
#include "engine/files/FileStore.h"
#include "engine/files/SafePath.h"
#include "foundation/utilities/Utilities.h"
#include "foundation/cache/FileManager.h"
#include "ui/popups/PromoImageFile.h"

namespace {

namespace fs = std::filesystem;

// Every element of the base, then elements that never step back up.
bool Inside(const fs::path& path, const fs::path& base) {
    auto at = path.begin();
    for (const auto& element : base) {
        if (element.empty()) break;  // a trailing separator
        if (at == path.end() || *at != element) return false;
        ++at;
    }
    return std::none_of(at, path.end(), [](const fs::path& element) { return element == ".."; });
}

void CheckName(const fs::path& base, std::string_view name) {
    const auto joined = engine::SafePath::Join(base, name);
    FUZZ_REQUIRE(engine::FileStore(base).PathOf(name) == joined);
    FUZZ_REQUIRE(joined.has_value() == engine::SafePath::IsSafeName(name));
    if (!joined) return;
    const fs::path normal = base.lexically_normal();
    const fs::path root = normal == "." ? fs::path() : normal;  // the working folder: any relative path
    FUZZ_REQUIRE(Inside(*joined, root));

    std::string decoded(name);
    for (int round = 0; round < 8; ++round) {
        std::string next = engine::SafePath::PercentDecode(decoded);
        if (next == decoded) break;
        decoded = std::move(next);
    }
    FUZZ_REQUIRE(engine::SafePath::PercentDecode(decoded) == decoded);
    FUZZ_REQUIRE(decoded.find('\\') == std::string::npos && decoded.find('\0') == std::string::npos);
    FUZZ_REQUIRE(std::count(decoded.begin(), decoded.end(), '/') == std::count(name.begin(), name.end(), '/'));
    FUZZ_REQUIRE(Inside((root / fs::path(decoded)).lexically_normal(), root));
}

void CheckLink(std::string_view url) {
    const EFileType type = FileManager::GetFileType(url);
    const fs::path cached = FileManager::GetFilePath(url);
    FUZZ_REQUIRE(cached.empty() == (type == EFileType::Invalid));
    if (!cached.empty()) {
        FUZZ_REQUIRE(cached.parent_path() ==
                     Utilities::SavePath() / std::string(EnumEntries<EFileType>::ByValue(type)->name));
        const std::string file = cached.filename().string();
        FUZZ_REQUIRE(file != "." && file != ".." && file.find('/') == std::string::npos);
        const std::string format = FileManager::GetFileFormat(url);
        FUZZ_REQUIRE(!format.empty() && file.ends_with("." + format));
    }
    if (const auto thumbnail = PromoImageFile::PathFor(url)) {
        FUZZ_REQUIRE(thumbnail->parent_path() == PromoImageFile::Folder().lexically_normal());
        FUZZ_REQUIRE(thumbnail->filename() != "." && thumbnail->filename() != "..");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Get();  // an application with a data folder: the cache and thumbnail folders are real paths
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckName(FuzzWorld::Get().DataFolder(), text);
    CheckName("Save", text);
    CheckName("/", text);
    CheckLink(text);
    if (const auto lineEnd = text.find('\n'); lineEnd != std::string_view::npos) {
        const std::string_view base = text.substr(0, lineEnd);
        if (base.find('\0') == std::string_view::npos) CheckName(fs::path(std::string(base)), text.substr(lineEnd + 1));
    }
    return 0;
}
