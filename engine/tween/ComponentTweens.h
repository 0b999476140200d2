#pragma once

#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class AudioSource;
class SpriteRenderer;

// Tween shortcuts for world components: a sprite's colour and alpha, and a sound source's volume. (The UI's
// graphics, canvas groups and scroll rects have theirs in UiTweens.)
class ComponentTweens {
public:
    static TweenHandle Fade(SpriteRenderer* sprite, float alpha, double duration);
    static TweenHandle ColorTo(SpriteRenderer* sprite, const Color& color, double duration);
    static TweenHandle Fade(AudioSource* source, float volume, double duration);
};

}  // namespace engine
