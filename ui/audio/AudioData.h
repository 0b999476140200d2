#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

// One entry of the app-wide clip list.
struct AudioData {
    std::shared_ptr<const engine::AudioClip> Clip;
};
