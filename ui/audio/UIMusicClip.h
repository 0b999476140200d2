#pragma once

#include <memory>

#include "ui/audio/Clips.h"

// The data asset of music and tap sounds per activity.
class UIMusicClip {
public:
    Clips clips;

    const Clips& GetResource() const { return clips; }

    // The menu's record (NONE) with the generated menu tune and tap, so the app needs no sound files.
    static std::shared_ptr<const UIMusicClip> Generated();
};
