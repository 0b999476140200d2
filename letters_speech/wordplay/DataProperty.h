#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

// One word of the spelling game: the word as written (spaces allowed), its spoken word and its picture.
struct DataProperty {
    std::string objectName;
    std::shared_ptr<const engine::AudioClip> audio;
    engine::SpritePtr sprite;
};
