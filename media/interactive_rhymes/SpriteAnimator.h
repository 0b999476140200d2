#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

// One frame animation of a rhyme character: its frames, an optional sound at its start, and how it ends:
// `RepeateAnimationCount` more runs (used up once played, a later start does not get them back), then
// over again for ever with `loop`, else done.
class SpriteAnimator {
public:
    std::vector<engine::SpritePtr> sprites;
    std::shared_ptr<const engine::AudioClip> clip;
    bool loop = false;
    int RepeateAnimationCount = 0;
    float fps = 10;
    int currentIndex = -1;  // -1 before the first frame
    // Plays `clip` at the start of a run; the character sets it.
    std::function<void(const std::shared_ptr<const engine::AudioClip>&)> playClip;

    // The next frame, or nullptr when the animation has ended (or has no frames).
    engine::SpritePtr GetSprite();
    void Reset() { currentIndex = -1; }
};
