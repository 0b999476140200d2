/*
 * Paints the sky for given hours and checks the gradient colours, the stars' fade and the reading
 * of HTML colours. Paint takes the hour as an argument, so the result does not hang on the clock.
 */
#include "main_menu/scenery/SkyPainter.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;

class SkyPainterTest : public testsupport::WorldTest {};

TEST_F(SkyPainterTest, TheHourChoosesTheColoursAndNightFadesTheStarsIn) {
    struct Case {
        int hour;
        bool night;
    };
    // Night runs from 19 through 5, and the hours on both sides of each change are covered: 18 and
    // 19, 5 and 6.
    for (const Case& c :
         {Case{18, false}, Case{19, true}, Case{5, true}, Case{6, false}, Case{12, false}, Case{23, true}}) {
        GameObject* object = engine::RectTransform::CreateObject("Sky");
        auto* painter = object->AddComponent<SkyPainter>();
        painter->SetEnabled(false);  // its first frame would paint the hour of the test's run
        painter->GradientTop = engine::RectTransform::CreateObject("Top")->AddComponent<engine::Image>();
        painter->GradientBottom = engine::RectTransform::CreateObject("Bottom")->AddComponent<engine::Image>();
        GameObject* stars = engine::RectTransform::CreateObject("Stars");
        auto* group = stars->AddComponent<engine::CanvasGroup>();
        // The alpha found on the group is the level the night fade returns to, so 0.8 shows that
        // it does not simply end at 1.
        group->SetAlpha(0.8f);
        painter->StarContainer = stars;
        painter->Paint(c.hour);
        const char* const* colours = c.night ? SkyPainter::NightColors : SkyPainter::MorningColors;
        EXPECT_EQ(painter->GradientTop->GetColor(), SkyPainter::ParseHtmlColor(colours[0])) << c.hour;
        EXPECT_EQ(painter->GradientBottom->GetColor(), SkyPainter::ParseHtmlColor(colours[1])) << c.hour;
        EXPECT_EQ(stars->ActiveSelf(), c.night) << c.hour;
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << c.hour << ": by day at once, by night at the fade's start";
        // The extra 0.05 s carries the clock past the end of the fade. By day the alpha must still
        // be zero then.
        Seconds(SkyPainter::kStarFadeSeconds + 0.05);
        EXPECT_NEAR(group->Alpha(), c.night ? 0.8f : 0.0f, 1e-4) << c.hour;
    }
}

TEST_F(SkyPainterTest, HtmlColoursReadAsSixHexDigitsAndAnythingElseIsBlack) {
    EXPECT_EQ(SkyPainter::ParseHtmlColor("#052339"), engine::Color(5 / 255.0f, 35 / 255.0f, 57 / 255.0f, 1));
    // In order: empty, five digits, no hash sign, a letter outside hex, and seven digits.
    for (const char* bad : {"", "#05233", "052339", "#05233g", "#0523390"})
        EXPECT_EQ(SkyPainter::ParseHtmlColor(bad), engine::Color::Black()) << bad;
}

}  // namespace
