#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

// One object kind of a category: its picture (whose name identifies the kind) and a sound of it.
struct ObjectDatas {
    engine::SpritePtr sprite;
    std::shared_ptr<const engine::AudioClip> clip;
};
