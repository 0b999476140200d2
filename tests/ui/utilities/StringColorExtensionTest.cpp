/*
 * Checks the text wrappers of StringColorExtension from two sides: the exact markup each one
 * returns, and what engine::RichText::Parse makes of that markup. The first test runs a table of
 * colour wrappers over one text. The second covers size, bold and italic, with an empty text, a
 * negative size and nesting among its rows.
 */
#include "ui/utilities/StringColorExtension.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/RichText.h"

namespace {

using S = StringColorExtension;

TEST(StringColorExtensionTest, EachColourWrapsTheTextInItsTag) {
    struct Case {
        // The colour wrappers share this signature, so a plain function pointer lets one loop call
        // them all.
        std::string (*wrap)(std::string_view);
        const char* tagged;
        engine::Color32 color;
    };
    // The eight hex digits are red, green, blue and alpha, two each: a52a2aff reads as 165, 42,
    // 42, 255. Some names share a colour, such as ToAqua with ToCyan and ToFuchsia with ToMagenta.
    const Case cases[] = {
        {S::ToAqua, "<color=#00ffffff>abc</color>", {0, 255, 255, 255}},
        {S::ToBlack, "<color=#000000ff>abc</color>", {0, 0, 0, 255}},
        {S::ToBlue, "<color=#0000ffff>abc</color>", {0, 0, 255, 255}},
        {S::ToBrown, "<color=#a52a2aff>abc</color>", {165, 42, 42, 255}},
        {S::ToCyan, "<color=#00ffffff>abc</color>", {0, 255, 255, 255}},
        {S::ToDarkBlue, "<color=#0000a0ff>abc</color>", {0, 0, 160, 255}},
        {S::ToFuchsia, "<color=#ff00ffff>abc</color>", {255, 0, 255, 255}},
        {S::ToGreen, "<color=#008000ff>abc</color>", {0, 128, 0, 255}},
        {S::ToLightGreen, "<color=#bfff00ff>abc</color>", {191, 255, 0, 255}},
        {S::ToLightGreen2, "<color=#ccff00ff>abc</color>", {204, 255, 0, 255}},
        {S::ToGrey, "<color=#808080ff>abc</color>", {128, 128, 128, 255}},
        {S::ToLightBlue, "<color=#add8e6ff>abc</color>", {173, 216, 230, 255}},
        {S::ToLime, "<color=#00ff00ff>abc</color>", {0, 255, 0, 255}},
        {S::ToMagenta, "<color=#ff00ffff>abc</color>", {255, 0, 255, 255}},
        {S::ToMaroon, "<color=#800000ff>abc</color>", {128, 0, 0, 255}},
        {S::ToNavy, "<color=#000080ff>abc</color>", {0, 0, 128, 255}},
        {S::ToOlive, "<color=#808000ff>abc</color>", {128, 128, 0, 255}},
        {S::ToOrange, "<color=#ffa500ff>abc</color>", {255, 165, 0, 255}},
        {S::ToPurple, "<color=#800080ff>abc</color>", {128, 0, 128, 255}},
        {S::ToRed, "<color=#ff0000ff>abc</color>", {255, 0, 0, 255}},
        {S::ToSilver, "<color=#c0c0c0ff>abc</color>", {192, 192, 192, 255}},
        {S::ToTeal, "<color=#008080ff>abc</color>", {0, 128, 128, 255}},
        {S::ToWhite, "<color=#ffffffff>abc</color>", {255, 255, 255, 255}},
        {S::ToYellow, "<color=#ffff00ff>abc</color>", {255, 255, 0, 255}},
    };
    // A base colour none of the wrappers gives, so an ignored tag shows.
    engine::RichText::Run base;
    base.color = engine::Color(0.5f, 0.25f, 0.75f, 0.5f);
    for (const auto& c : cases) {
        const std::string tagged = c.wrap("abc");
        EXPECT_EQ(tagged, c.tagged);
        // The engine's markup reads it as one run of the colour.
        const auto runs = engine::RichText::Parse(tagged, base);
        // Stops the test here on a mismatch, because runs[0] is read next and must exist.
        ASSERT_EQ(runs.size(), 1u) << tagged;
        EXPECT_EQ(runs[0].text, "abc");
        // Compared as 8-bit channels, so float rounding inside the run's colour does not matter.
        EXPECT_EQ(engine::Color32::From(runs[0].color), c.color) << tagged;
    }
}

TEST(StringColorExtensionTest, StylesAndSizesWrapTheTextAsGiven) {
    struct Case {
        std::string tagged;
        const char* expected;
    };
    // The wrappers run while this table is being built; the loop below only compares the strings.
    const Case cases[] = {
        {S::ToSize("abc", 40), "<size=40>abc</size>"},
        {S::ToSize("abc", -3), "<size=-3>abc</size>"},
        {S::ToBold("abc"), "<b>abc</b>"},
        {S::ToItalic("abc"), "<i>abc</i>"},
        {S::ToRed(""), "<color=#ff0000ff></color>"},
        // Wrappers nest, and a text holding markup of its own is kept as it is.
        {S::ToBold(S::ToItalic("a<b")), "<b><i>a<b</i></b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.tagged, c.expected);

    // Both tags must land on the same run: the size comes from the outer wrapper and the bold from
    // the inner one.
    const auto runs = engine::RichText::Parse(S::ToSize(S::ToBold("big"), 40), {});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].size, 40);
}

}  // namespace
