#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/singletons/Singleton.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// A looping loading animation of letter cards: `loadingImage` turns half a turn and back without end;
// at the end of each half turn the next letter picture shows, or, once `isLoading` is set, the screen
// stops taking taps, the backdrop image shows and the turn pauses.
class LoadingManager : public Singleton<LoadingManager> {
public:
    static constexpr float kHalfTurnDegrees = -180.0f;

    // Set in the scene.
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Image> alphabetImage;
    std::vector<engine::SpritePtr> alphabetSprite;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The next letter picture.
    int index = 0;
    bool isLoading = false;
    engine::Ref<engine::Image> bgAlphaImage;
    // Seconds per half turn.
    float AnimationSpeed = 1.0f;

    const engine::TweenHandle& Turn() const { return turn_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnHalfTurn();

    engine::TweenHandle turn_;
};
