/*
 * Adds up frame time and, once it reaches the interval, flips the sprite and restarts from zero,
 * dropping any overshoot.
 */
#include "learning_games/sparkling_lines/BlinkEyes.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void BlinkEyes::Update() {
    timer += engine::Time::DeltaTime();
    if (timer < blinkInterval) return;
    timer = 0;
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(!sprite->Enabled());
}
