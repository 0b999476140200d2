#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "learning_games/join_dots/Dot.h"

// The look of a dot in one state.
struct ActivityInfo {
    Dot::State state = Dot::State::Idle;
    engine::SpritePtr sprite;
    float endValue = 1.0f;  // target scale
    double duration = 0.2;  // seconds of the scale change
    engine::Color color = engine::Color::White();
};
