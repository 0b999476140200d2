/*
 * Steps an animation one frame per call and signals its end with a null sprite.
 */
#include "media/interactive_rhymes/SpriteAnimator.h"

engine::SpritePtr SpriteAnimator::GetSprite() {
    if (sprites.empty()) return nullptr;
    const bool freshStart = currentIndex == -1;
    ++currentIndex;
    if (freshStart && clip && playClip) playClip(clip);
    if (currentIndex >= static_cast<int>(sprites.size())) {
        // Three frames with 2 repeats give nine sprites before the null.
        if (RepeateAnimationCount > 0) {
            currentIndex = 0;
            --RepeateAnimationCount;
        } else if (loop) {
            currentIndex = 0;
        } else {
            return nullptr;
        }
    }
    return sprites[static_cast<std::size_t>(currentIndex)];
}
