/*
 * Checks that a canvas gets its scaler's width-or-height match from the screen's height divided by
 * its width. Each canvas is built inactive and switched on last, and the match is read straight
 * after that without stepping a frame, so the resolution has to be set before the build. The
 * scaler's value and the static MatchFor are held against the same table.
 */
#include "ui/fitting/AdjustCanvas.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

class AdjustCanvasTest : public testsupport::WorldTest {
public:
    // A canvas as a scene builder places it: fields first, then the root comes alive.
    engine::CanvasScaler* BuildCanvas(bool withScaler = true) {
        engine::GameObject* object = engine::RectTransform::CreateObject("Canvas", nullptr, false);
        object->AddComponent<engine::Canvas>();
        engine::CanvasScaler* scaler = withScaler ? object->AddComponent<engine::CanvasScaler>() : nullptr;
        // None of the expected matches is 0.5, so a scaler that was left unadjusted fails the
        // test.
        if (scaler) scaler->SetMatchWidthOrHeight(0.5f);
        object->AddComponent<AdjustCanvas>();
        object->SetActive(true);
        return scaler;
    }
    engine::Screen& screen = world.Service<engine::Screen>();
};

TEST_F(AdjustCanvasTest, TheHeightToWidthRatioPicksTheMatch) {
    struct Case {
        int width, height;
        float match;
    };
    // Ratios from 2.0 up to but not including 2.35 give 0, those from 1.3 up to but not including
    // 1.5 give 1, and the others listed give 0.75: 2349 / 1000 = 2.349 still gives 0, while 2350 /
    // 1000 no longer does.
    const Case cases[] = {
        {1080, 2160, 0.0f},                        // 2.0, the lower edge of the tall phones
        {1000, 2349, 0.0f},                        // just under 2.35
        {1000, 2350, 0.75f},                       // 2.35 is outside
        {1000, 1300, 1.0f},                        // 1.3, tablets
        {1000, 1499, 1.0f},  {1000, 1500, 0.75f},  // 1.5 is outside
        {1000, 1999, 0.75f},                       // between the two ranges
        {1000, 1000, 0.75f}, {1280, 720, 0.75f},   // landscape
        {720, 1280, 0.75f},                        // 16:9 portrait, 1.777...
    };
    for (const auto& c : cases) {
        screen.SetResolution(c.width, c.height);
        engine::CanvasScaler* scaler = BuildCanvas();
        EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(AdjustCanvas::MatchFor(c.width, c.height), c.match) << c.width << "x" << c.height;
    }
}

TEST_F(AdjustCanvasTest, ACanvasWithoutAScalerIsReportedOnce) {
    testsupport::LogCapture log;
    // The capture has to exist before this call, because the report comes during the build.
    BuildCanvas(false);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("AdjustCanvas: no CanvasScaler on Canvas"));
}

}  // namespace
