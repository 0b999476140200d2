/*
 * Checks text layout and drawing. Layout tests compare measured widths and heights with each other
 * instead of with fixed numbers, so they do not depend on the font's metrics. Drawing tests render
 * a frame, capture the screen and count pixels by colour, with thresholds low enough to leave the
 * glyph shapes open. The text's settings are changed between measurements on the same object, so
 * the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LogCapture.h"
#include "UiTestHelpers.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace {

using engine::Text;

class TextTest : public uitest::UiTest {
public:
    void SetUp() override {
        SetScreen(400, 200);
        canvas = MakeCanvas();
        // The rect covers x 50 to 350 and y 50 to 150. CountPixels repeats these bounds, and the
        // best-fit test its size, so they must change together.
        rect = MakeRect("text", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {50, 50}, {300, 100});
        text = rect->GetGameObject()->AddComponent<Text>();
        text->SetFontSize(24);
    }
    // Pixels of the screenshot that are mostly red, green, or anything lit; inside and outside the rect.
    struct Count {
        // Red and green are counted inside the rect, whereas outside counts a lit pixel of
        // whatever colour.
        int red = 0, green = 0, outside = 0;
    };
    Count CountPixels() {
        // A frame has to run first so that the capture shows the latest text settings.
        Step();
        auto shot = world.Service<engine::Renderer>().CaptureScreen();
        Count count;
        for (int y = 0; y < shot->Height(); ++y) {
            for (int x = 0; x < shot->Width(); ++x) {
                const engine::Color32 p = shot->GetPixel32(x, y);
                const bool inside = x >= 50 && x < 350 && y >= 50 && y < 150;
                // Adding the bool adds 1 for a pixel inside the rect and 0 otherwise.
                if (p.r > 128 && p.g < 64) count.red += inside;
                if (p.g > 128 && p.r < 64) count.green += inside;
                // Even the faintest light counts, so this relies on a pure black background.
                if (!inside && (p.r > 0 || p.g > 0 || p.b > 0)) ++count.outside;
            }
        }
        return count;
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* rect = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, WrapsAtTheRectWidthAndBreaksAtNewlines) {
    text->SetText("aaa bbb");
    // The wrap width is taken from the text itself: two words fit with one pixel to spare and a
    // third does not. The size 24 passed below matches the font size used for this measurement.
    const float twoWords = text->PreferredWidth();
    text->SetText("aaa bbb ccc");
    const Text::Layout wrapped = text->BuildLayout(twoWords + 1, true, 24);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_FLOAT_EQ(wrapped.lines[0].width, twoWords) << "the space before the wrap is dropped";
    ASSERT_EQ(wrapped.lines[1].pieces.size(), 1u);
    EXPECT_EQ(wrapped.lines[1].pieces[0].run.text, "ccc");
    EXPECT_FLOAT_EQ(wrapped.lines[1].pieces[0].x, 0);

    const Text::Layout overflow = text->BuildLayout(twoWords + 1, false, 24);
    EXPECT_EQ(overflow.lines.size(), 1u);

    // Two newlines in a row make three lines, the middle one without text.
    text->SetText("one\n\nthree");
    const Text::Layout lines = text->BuildLayout(1000, true, 24);
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_GT(lines.lines[1].height, 0) << "an empty line keeps its height";
    EXPECT_FLOAT_EQ(text->PreferredHeight(), lines.height);
    // Line spacing scales the height of the lines, so doubling it doubles the total.
    text->SetLineSpacing(2.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), lines.height * 2);
}

TEST_F(TextTest, DrawsInsideItsRectInItsColourAndRichTextColours) {
    text->SetText("Hello");
    text->SetColor(engine::Color::Red());
    Count plain = CountPixels();
    EXPECT_GT(plain.red, 50);
    EXPECT_EQ(plain.green, 0);
    EXPECT_EQ(plain.outside, 0);

    // The tag's green replaces the text's red for part of the word; the letters before it stay
    // red.
    text->SetText("He<color=#00ff00>llo</color>");
    Count rich = CountPixels();
    EXPECT_GT(rich.red, 10);
    EXPECT_GT(rich.green, 10);

    text->SetSupportRichText(false);
    // Wrapping is off here, so the width of 0 does not break the line. The 1 leaves room for
    // rounding.
    EXPECT_GT(text->PreferredWidth(), text->BuildLayout(0, false, 24).width - 1);
    text->SetSupportRichText(true);
    const float tagged = text->PreferredWidth();
    text->SetText("Hello");
    EXPECT_NEAR(text->PreferredWidth(), tagged, 3.0f) << "tags take no room";
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    text->SetText("a rather long line of text that needs several lines");
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(60);
    const Text::Layout layout = text->CurrentLayout();
    EXPECT_LT(layout.fontSize, 60);
    EXPECT_GE(layout.fontSize, 8);
    EXPECT_LE(layout.height, 100);
    // Width 300 and height 100 are the rect's. That the chosen size fits is not enough: the next
    // one must fail, or a smaller size than necessary would pass.
    EXPECT_GT(text->BuildLayout(300, true, layout.fontSize + 1).height, 100) << "one size up no longer fits";
}

TEST_F(TextTest, FitterSizesTheRectToTheText) {
    text->SetText("fit me");
    // Without wrapping, the preferred width is that of the whole line and does not depend on the
    // rect the fitter is about to resize.
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    auto* fitter = rect->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // The fitter applies its sizes during a frame, not when the modes are set.
    Step();
    EXPECT_FLOAT_EQ(rect->Size().x, text->PreferredWidth());
    EXPECT_FLOAT_EQ(rect->Size().y, text->PreferredHeight());
    EXPECT_GT(rect->Size().x, 0);
}

TEST_F(TextTest, AnOutlineKeepsItsColourAndTheGlyphsTheirPlace) {
    text->SetText("Hello");
    text->SetColor(engine::Color::Red());
    // The middle of the red ink, across.
    const auto redCentre = [&] {
        Step();
        auto shot = world.Service<engine::Renderer>().CaptureScreen();
        double sum = 0;
        int n = 0;
        for (int y = 0; y < shot->Height(); ++y) {
            for (int x = 0; x < shot->Width(); ++x) {
                const engine::Color32 p = shot->GetPixel32(x, y);
                if (p.r > 200 && p.g < 40) {
                    sum += x;
                    ++n;
                }
            }
        }
        return n ? sum / n : -1.0;
    };
    const double plain = redCentre();
    text->SetOutline(engine::Color::Green(), 2);
    const Count outlined = CountPixels();
    EXPECT_GT(outlined.red, 50);
    EXPECT_GT(outlined.green, 50) << "the rim is green, not tinted by the text's red";
    // The outline may surround the glyphs but not push them aside by more than a pixel.
    EXPECT_NEAR(redCentre(), plain, 1.0);
    // A width of 0 switches the outline off again.
    text->SetOutline(engine::Color::Green(), 0);
    EXPECT_EQ(CountPixels().green, 0);
}

TEST_F(TextTest, AFontThatCannotOpenDrawsNothingWithALogLine) {
    // Created before the fonts are set, so the message is caught whether the font is opened at
    // once or when first needed.
    testsupport::LogCapture log;
    text->SetFonts({"/nonexistent/font.ttf"});
    text->SetText("Hello");
    text->SetColor(engine::Color::Red());
    const Count count = CountPixels();
    EXPECT_EQ(count.red, 0);
    EXPECT_TRUE(log.Contains("font"));
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 0);
}

}  // namespace
