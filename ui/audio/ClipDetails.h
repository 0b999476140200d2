#pragma once

#include <memory>

#include "activity_framework/tracking/SubActivities.h"
#include "engine/audio/AudioClip.h"

// The music and tap sound of one activity; NONE is the main menu.
struct ClipDetails {
    SubActivities activity = SubActivities::NONE;
    std::shared_ptr<const engine::AudioClip> _backgroundMusic;
    std::shared_ptr<const engine::AudioClip> _uiTaps;
};
