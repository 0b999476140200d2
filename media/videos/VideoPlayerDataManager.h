#pragma once

#include <string_view>

#include "engine/core/RunReset.h"
#include "media/videos/VideoContentTypes.h"

// What the "Video" scene is asked to show; the main menu writes it before it loads that scene.
class VideoPlayerDataManager {
public:
    static inline VideoContentTypes ContentType = VideoContentTypes::Rhymes;

    // The type whose value name is exactly `name`; every other text reads as Rhymes.
    static VideoContentTypes ContentTypeNamed(std::string_view name) {
        return name == "Shows" ? VideoContentTypes::Shows : VideoContentTypes::Rhymes;
    }

private:
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(ContentType);
};
