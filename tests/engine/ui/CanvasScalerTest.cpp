/*
 * Checks the scale factor CanvasScaler derives from a screen size, and what that factor does to a
 * canvas. The table test asks FactorFor directly and then has a forced canvas update apply the
 * same factor to a live canvas. The mode and degenerate tests use a scaler that sits on no object,
 * which works because FactorFor takes the screen size as arguments. The last test follows the
 * factor down to the world rect of a child.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestHelpers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using engine::CanvasScaler;

class CanvasScalerTest : public uitest::UiTest {};

// Reference 1280x720. Factors: 2^lerp(log2(w/1280), log2(h/720), match).
struct ScalerCase {
    int width, height;
    float match;
    float factor;
};

// At 1920x1080 both ratios are 1.5, so the match value must make no difference. The tall screen
// pulls the ratios apart, which shows the blend.
const ScalerCase kCases[] = {
    {1920, 1080, 0.0f, 1.5f},
    {1920, 1080, 0.5f, 1.5f},
    {1920, 1080, 1.0f, 1.5f},
    // A tall phone screen: width ratio 0.5625, height ratio 2.6667.
    {720, 1920, 0.0f, 0.5625f},
    {720, 1920, 0.75f, 1.8072f},  // 2^(0.25 * log2(0.5625) + 0.75 * log2(2.6667))
    {720, 1920, 1.0f, 2.6667f},
};

TEST_F(CanvasScalerTest, ScaleWithScreenSizeBlendsWidthAndHeightLogarithmically) {
    engine::Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 720});
    for (const ScalerCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->FactorFor(static_cast<float>(c.width), static_cast<float>(c.height)), c.factor, 1e-3f);
        SetScreen(c.width, c.height);
        // Applies the new screen size at once, so ScaleFactor can be read without stepping a
        // frame.
        engine::Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-3f);
        // The canvas covers the screen in its own units.
        const engine::Vector2 size = RectOf(canvas)->Size();
        EXPECT_NEAR(size.x * canvas->ScaleFactor(), static_cast<float>(c.width), 0.01f);
        EXPECT_NEAR(size.y * canvas->ScaleFactor(), static_cast<float>(c.height), 0.01f);
    }
}

TEST_F(CanvasScalerTest, ExpandShrinkAndConstantModes) {
    CanvasScaler scaler;
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({800, 600});
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // The ratios are 1600/800 = 2 and 900/600 = 1.5. Expand takes the smaller, Shrink the larger.
    EXPECT_FLOAT_EQ(scaler.FactorFor(1600, 900), 1.5f);
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_FLOAT_EQ(scaler.FactorFor(1600, 900), 2.0f);
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(1.25f);
    // In this mode neither the screen nor the 800x600 reference enters the result.
    EXPECT_FLOAT_EQ(scaler.FactorFor(1600, 900), 1.25f);
}

TEST_F(CanvasScalerTest, DegenerateSizesKeepOneToOne) {
    CanvasScaler scaler;
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // A zero reference width leaves no usable width ratio, so the factor falls back to 1.
    scaler.SetReferenceResolution({0, 600});
    EXPECT_FLOAT_EQ(scaler.FactorFor(800, 600), 1.0f);
    scaler.SetReferenceResolution({800, 600});
    EXPECT_FLOAT_EQ(scaler.FactorFor(0, 0), 1.0f);
    // Out-of-range match values are clamped: 3 reads back as 1.
    scaler.SetMatchWidthOrHeight(3.0f);
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
}

TEST_F(CanvasScalerTest, ScaledCanvasPlacesChildrenInItsUnits) {
    SetScreen(1600, 1200);
    engine::Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 600});
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* box = MakeRect("box", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 50}, {200, 100});
    // Twice the reference: every canvas unit is two screen pixels.
    uitest::ExpectRectNear(box->WorldRect(), {200, 100, 400, 200});
}

}  // namespace
