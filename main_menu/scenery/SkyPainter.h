#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

// Colours the menu's sky by the device's local hour on the first frame: the morning pair by day, the
// night pair with the stars faded in from before six to after eighteen o'clock (18:xx is still day).
class SkyPainter : public engine::Component {
public:
    static constexpr const char* MorningColors[] = {"#c7effb", "#d3f2fb"};
    static constexpr const char* NightColors[] = {"#052339", "#0e2133"};
    static constexpr double kStarFadeSeconds = 0.3;

    // Set in the scene: the two colours of the sky's gradient (top, horizon) and the night stars.
    engine::Ref<engine::Image> GradientTop;
    engine::Ref<engine::Image> GradientBottom;
    engine::Ref<engine::GameObject> StarContainer;  // carries a canvas group

    static bool IsNight(int hour) { return hour < 6 || hour > 18; }
    // An HTML "#rrggbb" colour with alpha 1; black for anything else.
    static engine::Color ParseHtmlColor(std::string_view text);
    void Paint(int hour);

protected:
    void Start() override;
};
