/*
 * Starts tweens on UI components by handing ComponentProperty::Tween a target, a label, a getter,
 * a setter, an end value and a duration. The methods keep no state and pass end values on as
 * given, with no range check here. Where a property is tweened whole, its own member functions
 * serve as getter and setter; the single-axis anchor tweens use small lambdas, because they change
 * one half of a vector.
 */
#include "UiTweens.h"

#include <string_view>

#include "CanvasGroup.h"
#include "Graphic.h"
#include "Image.h"
#include "RectTransform.h"
#include "ScrollRect.h"
#include "Slider.h"
#include "engine/tween/ComponentProperty.h"

namespace engine {

TweenHandle UiTweens::Fade(Graphic* graphic, float alpha, double duration) {
    return ComponentProperty::Tween(graphic, "fade", &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

// The whole colour is one tweened value, so a step replaces it entirely.
TweenHandle UiTweens::ColorTo(Graphic* graphic, const Color& color, double duration) {
    return ComponentProperty::Tween(graphic, "colour", &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

// Overloaded on the component type: a bare nullptr is ambiguous between the two Fade methods and
// does not compile, while a typed null pointer picks one.
TweenHandle UiTweens::Fade(CanvasGroup* group, float alpha, double duration) {
    return ComponentProperty::Tween(group, "canvas group fade", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha,
                                    duration);
}

TweenHandle UiTweens::FillAmount(Image* image, float amount, double duration) {
    return ComponentProperty::Tween(image, "fill amount", &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

TweenHandle UiTweens::NormalizedPosition(ScrollRect* scroll, Vector2 position, double duration) {
    return ComponentProperty::Tween(scroll, "scroll position", &ScrollRect::NormalizedPosition,
                                    &ScrollRect::SetNormalizedPosition, position, duration);
}

TweenHandle UiTweens::HorizontalNormalizedPosition(ScrollRect* scroll, float position, double duration) {
    return ComponentProperty::Tween(scroll, "scroll position", &ScrollRect::HorizontalNormalizedPosition,
                                    &ScrollRect::SetHorizontalNormalizedPosition, position, duration);
}

TweenHandle UiTweens::VerticalNormalizedPosition(ScrollRect* scroll, float position, double duration) {
    return ComponentProperty::Tween(scroll, "scroll position", &ScrollRect::VerticalNormalizedPosition,
                                    &ScrollRect::SetVerticalNormalizedPosition, position, duration);
}

TweenHandle UiTweens::Value(Slider* slider, float value, double duration) {
    return ComponentProperty::Tween(slider, "slider", &Slider::Value, &Slider::SetValue, value, duration);
}

// Steps write x and y together, so this overwrites what AnchorPosX or AnchorPosY set on the same
// rect in the meantime.
TweenHandle UiTweens::AnchorPos(RectTransform* rect, Vector2 position, double duration) {
    return ComponentProperty::Tween(rect, "anchored position", &RectTransform::AnchoredPosition,
                                    &RectTransform::SetAnchoredPosition, position, duration);
}

TweenHandle UiTweens::AnchorPosX(RectTransform* rect, float x, double duration) {
    // The other axis is read at every step, so tweens on the two axes combine.
    return ComponentProperty::Tween(
        rect, "anchored position", [](const RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, float v) {
            // With the rect at (10, 20) and a step value of 30 this writes (30, 20); if a y tween
            // has since moved it to 25, the next step keeps that 25.
            r.SetAnchoredPosition({v, r.AnchoredPosition().y});
        },
        x, duration);
}

TweenHandle UiTweens::AnchorPosY(RectTransform* rect, float y, double duration) {
    return ComponentProperty::Tween(
        rect, "anchored position", [](const RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float v) {
            // The mirror case: x comes from the rect as it stands at this step, not from when the
            // tween was made.
            r.SetAnchoredPosition({r.AnchoredPosition().x, v});
        },
        y, duration);
}

TweenHandle UiTweens::SizeDelta(RectTransform* rect, Vector2 size, double duration) {
    return ComponentProperty::Tween(rect, "size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size,
                                    duration);
}

}  // namespace engine
