/*
 * Writes a picture into an album folder and reports where it went. SavePicture does the writing
 * during the call and posts only the answer, so the caller's bytes need not outlive it. Save
 * returns an empty path for every failure, and the callback's saved flag is derived from that.
 */
#include "Gallery.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/SafePath.h"

namespace platform {

Gallery::Gallery(engine::World& world, const PlatformSettings& settings)
    : poster_(world),
      picturesFolder_(settings.picturesFolder.empty() ? PlatformSettings::DefaultPicturesFolder()
                                                      : settings.picturesFolder) {
    calls_.SetClock(&world.GetClock());
}

bool Gallery::IsPlainName(const std::string& name) {
    // The limit of 255 counts bytes, so a name with multibyte characters reaches it sooner.
    // Refusing a leading dot rules out "." and ".." along with hidden names.
    return !name.empty() && name.size() <= 255 && name.front() != '.' && name.find('/') == std::string::npos &&
           engine::SafePath::IsSafeName(name);
}

void Gallery::SavePicture(std::span<const std::uint8_t> bytes, const std::string& album, const std::string& fileName,
                          Done done) {
    // Recorded before the names are checked, so a refused picture shows up among the calls too.
    calls_.Record("SavePicture", {{"album", album}, {"file", fileName}, {"bytes", bytes.size()}});
    const std::string path = Save(bytes, album, fileName);
    poster_.Post([path, done = std::move(done)] {
        if (done) done(!path.empty(), path);
    });
}

std::string Gallery::Save(std::span<const std::uint8_t> bytes, const std::string& album, const std::string& fileName) {
    if (!IsPlainName(album) || !IsPlainName(fileName)) {
        engine::Log::Error("[gallery] refused an album or file name that is not a plain name");
        return {};
    }
    if (picturesFolder_.empty()) {
        engine::Log::Error("[gallery] no pictures folder is known; the picture is not saved");
        return {};
    }
    const auto target = engine::SafePath::Join(picturesFolder_, album + "/" + fileName);
    if (!target) return {};
    std::error_code error;
    // This step's error is not examined; whether the picture counts as saved rests on the write
    // that follows.
    std::filesystem::create_directories(target->parent_path(), error);
    if (!engine::AtomicFile::Write(*target, bytes)) return {};
    return target->string();
}

}  // namespace platform
