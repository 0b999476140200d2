#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

// Tween shortcuts for UI components: fades and colours of graphics, canvas-group fades, fill amounts,
// scroll positions, slider values and rect placement. Each tween has the component as its target, so it
// dies with it. A null component is logged and gives an empty handle.
class UiTweens {
public:
    static TweenHandle Fade(Graphic* graphic, float alpha, double duration);
    static TweenHandle ColorTo(Graphic* graphic, const Color& color, double duration);
    static TweenHandle Fade(CanvasGroup* group, float alpha, double duration);
    static TweenHandle FillAmount(Image* image, float amount, double duration);
    static TweenHandle NormalizedPosition(ScrollRect* scroll, Vector2 position, double duration);
    static TweenHandle HorizontalNormalizedPosition(ScrollRect* scroll, float position, double duration);
    static TweenHandle VerticalNormalizedPosition(ScrollRect* scroll, float position, double duration);
    static TweenHandle Value(Slider* slider, float value, double duration);
    static TweenHandle AnchorPos(RectTransform* rect, Vector2 position, double duration);
    static TweenHandle AnchorPosX(RectTransform* rect, float x, double duration);
    static TweenHandle AnchorPosY(RectTransform* rect, float y, double duration);
    static TweenHandle SizeDelta(RectTransform* rect, Vector2 size, double duration);
};

}  // namespace engine
