#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

// One answer of a balloon pop category: the text of a letter or number, its picture, the voice that
// names it and, for a colour, the colour itself.
struct AnswerType {
    std::string text;
    engine::SpritePtr sprite;
    std::shared_ptr<const engine::AudioClip> audioClip;
    engine::Color colorOfSprite = engine::Color::White();
};
