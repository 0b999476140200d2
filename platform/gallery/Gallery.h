#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/support/MainThreadPoster.h"
#include "platform/PlatformSettings.h"
#include "platform/support/RecordedService.h"

namespace platform {

// The photo gallery: a picture's bytes saved as <pictures folder>/<album>/<file name>. Album and file
// name must each be one plain name (no '/', "..", or a leading '.'), so nothing is written outside the
// album. The answer (the saved path, or empty) arrives on a later frame.
class Gallery : public RecordedService {
public:
    using Done = std::function<void(bool saved, const std::string& path)>;

    Gallery(engine::World& world, const PlatformSettings& settings);

    void SavePicture(std::span<const std::uint8_t> bytes, const std::string& album, const std::string& fileName,
                     Done done);

    static bool IsPlainName(const std::string& name);

private:
    std::string Save(std::span<const std::uint8_t> bytes, const std::string& album, const std::string& fileName);

    MainThreadPoster poster_;
    std::filesystem::path picturesFolder_;
};

}  // namespace platform
