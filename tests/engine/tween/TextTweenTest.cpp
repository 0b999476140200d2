/*
 * Checks text that is revealed letter by letter over a start string. A table drives the static
 * Reveal function directly with a factor, then a tween runs the same effect through a getter and
 * setter on a captured string.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace {

using engine::TextTween;
using tweentest::TweenFixture;

TEST(TextTweenRevealTest, RevealsLetterByLetter) {
    struct Case {
        const char* start;
        const char* end;
        double f;
        const char* expected;
    };
    // Half of the seven letters in Success is 3.5, which shows three. Letters past the revealed
    // part stay from the start string, and an empty end changes nothing.
    const Case cases[] = {
        {"", "Success", 0.0, ""},        {"", "Success", 0.5, "Suc"},
        {"", "Success", 1.0, "Success"}, {"abcdef", "XY", 0.5, "Xbcdef"},
        {"abcdef", "XY", 1.0, "XYcdef"}, {"", "h\xc3\xa9llo", 0.4, "h\xc3\xa9"},  // whole UTF-8 letters
        {"old", "", 1.0, "old"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextTween::Reveal(c.start, c.end, c.f), c.expected) << c.end << " " << c.f;
}

class TextTweenTest : public TweenFixture {};

TEST_F(TextTweenTest, TweensThroughAStringSetter) {
    std::string text;
    tweens.Text([&] { return text; }, [&](const std::string& t) { text = t; }, "Success", 0.5)
        .SetEase(engine::Ease::Linear)
        .OnComplete(Note("shown"));
    Step(15);
    EXPECT_EQ(text, "Suc");
    Step(15);
    EXPECT_EQ(text, "Success");
    EXPECT_EQ(journal, Journal{"shown@30"});
}

}  // namespace
