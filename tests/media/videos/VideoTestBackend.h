#pragma once

#include <fstream>
#include <memory>

#include "tests/foundation/FoundationTest.h"
#include "engine/video/ScriptedVideoBackend.h"
#include "engine/video/VideoSystem.h"
#include "media/videos/MediaPlayer.h"

namespace testsupport {

// A world with its own data folder whose video players play through the scripted back-end; `backend` is
// the one the newest player made.
class VideoTest : public FoundationTest {
public:
    VideoTest() {
        world.Service<engine::VideoSystem>().UseFactory([this] {
            auto made = std::make_unique<engine::ScriptedVideoBackend>();
            backend = made.get();
            return made;
        });
        std::filesystem::create_directories(MediaPlayer::CacheFolder());
    }

    // A file in the video cache (or, with `cached` false, beside it).
    std::string VideoFile(const std::string& name, bool cached = true) {
        const auto path = (cached ? MediaPlayer::CacheFolder() : dataDir.Path()) / name;
        std::ofstream(path) << "video";
        return path.string();
    }

    engine::ScriptedVideoBackend* backend = nullptr;
};

}  // namespace testsupport
