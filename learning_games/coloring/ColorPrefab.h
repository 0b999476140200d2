#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class AudioController;

// One paint bucket of the colouring book's palette: its toggle selects the colour every fill uses, and the
// selected bucket shows its highlight, its shadow and an endless bounce.
class ColorPrefab : public engine::Component {
public:
    engine::Ref<engine::Image> PaletteColor;
    engine::Ref<AudioController> Aud;
    engine::Ref<engine::GameObject> toggleHighlight;
    engine::Ref<engine::Image> BucketShadow;

    // Clear until a colour has been picked.
    static inline engine::Color32 CurrentColor{0, 0, 0, 0};
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(CurrentColor);

    void SetColor(engine::Color32 colour);
    // The toggle's change, on or off; the item switched on runs last, so its colour stays.
    void OnValueChanged(bool on);
    void StopPlayColorAnimation();

    bool IsBouncing() const { return bouncing_; }

protected:
    void OnDestroy() override;

private:
    void FadeShadow(float alpha);

    engine::TweenHandle _bounceTweener;
    bool bouncing_ = false;
};
