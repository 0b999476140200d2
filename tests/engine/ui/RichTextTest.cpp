/*
 * Checks how markup is split into styled runs, how bad tags survive as text, and how colour
 * strings are read. Parse starts from a base run and yields a new run where the style changes, so
 * the tests compare lists of runs or the text joined from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::RichText;
using TextRun = RichText::Run;

// These defaults have to equal those of a default Run, because Parse is given TextRun{} as its
// base and unstyled text is compared with them.
TextRun Styled(std::string text, Color color = Color::White(), bool bold = false, bool italic = false, int size = 14) {
    TextRun run;
    run.text = std::move(text);
    run.color = color;
    run.bold = bold;
    run.italic = italic;
    run.size = size;
    return run;
}

struct ParseCase {
    const char* markup;
    std::vector<TextRun> runs;
};

// An inner tag adds to the outer style, and closing it brings the outer style back. Alpha comes
// from the last hex pair: 80 is 128, so 128 / 255.
TEST(RichTextTest, ParsesTheSupportedTagsAndNesting) {
    const Color red{1, 0, 0, 1};
    const ParseCase cases[] = {
        {"plain", {Styled("plain")}},
        {"a <b>bold</b> b", {Styled("a "), Styled("bold", Color::White(), true), Styled(" b")}},
        {"<color=#ff0000>red</color>", {Styled("red", red)}},
        {"<color=red><i>x</i>y</color>", {Styled("x", red, false, true), Styled("y", red)}},
        {"<size=30>big<b>ger</b></size>",
         {Styled("big", Color::White(), false, false, 30), Styled("ger", Color::White(), true, false, 30)}},
        {"<color=#00ff0080>half</color>", {Styled("half", {0, 1, 0, 128 / 255.0f})}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(RichText::Parse(c.markup, TextRun{}), c.runs);
    }
}

TEST(RichTextTest, UnknownMalformedOrUnbalancedTagsStayAsText) {
    const char* kept[] = {
        "<sprite=0> star", "<color=nocolour>x</color>", "a </b> b", "<size=big>x</size>", "<b x", "1 < 2 > 0",
    };
    for (const char* markup : kept) {
        SCOPED_TRACE(markup);
        std::string joined;
        // Joining the runs makes the check independent of where the parser splits the text; what
        // counts is that no character is lost.
        for (const TextRun& run : RichText::Parse(markup, TextRun{})) joined += run.text;
        EXPECT_EQ(joined, markup);
    }
    EXPECT_EQ(RichText::Strip("<b>on</b> <i>off</i> <sprite=0>"), "on off <sprite=0>");
}

TEST(RichTextTest, ColoursByHexAndName) {
    Color c;
    // In the short form each digit is doubled, so #0f0 reads as #00ff00. Names ignore case. Five
    // digits or a non-hex digit fail.
    ASSERT_TRUE(RichText::ParseColor("#0f0", c));
    EXPECT_EQ(c, Color(0, 1, 0, 1));
    ASSERT_TRUE(RichText::ParseColor("Blue", c));
    EXPECT_EQ(c, Color(0, 0, 1, 1));
    EXPECT_FALSE(RichText::ParseColor("#12345", c));
    EXPECT_FALSE(RichText::ParseColor("#gg0000", c));
}

}  // namespace
