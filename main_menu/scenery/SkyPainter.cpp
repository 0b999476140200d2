/*
 * Picks a day or night palette from the local hour, shows or hides the stars to match, and tints
 * the two gradient images. Start does this once; a later change of hour needs another call to
 * Paint.
 */
#include "main_menu/scenery/SkyPainter.h"

#include <chrono>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

engine::Color SkyPainter::ParseHtmlColor(std::string_view text) {
    unsigned value = 0;
    if (text.size() != 7 || text[0] != '#') return engine::Color::Black();
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Parsing stops at the first character that isn't a hex digit, so the end is checked too:
    // "#12345g" reads five digits and still gives black.
    if (error != std::errc() || end != text.data() + text.size()) return engine::Color::Black();
    // For "#052339" the bytes are 5, 35 and 57, or about 0.02, 0.14 and 0.22.
    return {float((value >> 16) & 0xff) / 255.0f, float((value >> 8) & 0xff) / 255.0f, float(value & 0xff) / 255.0f, 1};
}

void SkyPainter::Start() {
    const auto now = engine::Time::LocalNow();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    // Time since local midnight cut to whole hours, so 18:59 gives 18 and still counts as day.
    const int hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(now - day).count());
    Paint(hour);
}

void SkyPainter::Paint(int hour) {
    const bool night = IsNight(hour);
    const char* const* colours = night ? NightColors : MorningColors;
    if (engine::GameObject* stars = StarContainer.Get()) {
        auto* group = stars->GetComponent<engine::CanvasGroup>();
        if (night) {
            stars->SetActive(true);
            if (group) {
                // The group's present alpha is the fade's target, so it has to be read before
                // being set to 0.
                const float shown = group->Alpha();
                group->SetAlpha(0);
                engine::UiTweens::Fade(group, shown, kStarFadeSeconds);
            }
        } else {
            stars->SetActive(false);
            if (group) group->SetAlpha(0);
        }
    }
    if (GradientTop) GradientTop->SetColor(ParseHtmlColor(colours[0]));
    if (GradientBottom) GradientBottom->SetColor(ParseHtmlColor(colours[1]));
}
