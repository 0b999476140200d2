/*
 * Checks that the text forms of window size, dpi and safe area parse when well formed and give an
 * empty result otherwise.
 */
#include "engine/render/DisplayOptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DisplayOptionsTest, ParsesWindowSizes) {
    EXPECT_EQ(DisplayOptions::ParseWindowSize("1280x720"), (std::pair{1280, 720}));
    EXPECT_EQ(DisplayOptions::ParseWindowSize("720x1600"), (std::pair{720, 1600}));
    for (const char* bad :
         {"", "1280", "1280x", "x720", "0x720", "-5x10", "12.5x10", "1280x720x3", "axb", "1280 x720"}) {
        EXPECT_FALSE(DisplayOptions::ParseWindowSize(bad)) << bad;
    }
}

TEST(DisplayOptionsTest, ParsesDpiAndSafeArea) {
    EXPECT_EQ(DisplayOptions::ParseDpi("240"), 240.0f);
    EXPECT_EQ(DisplayOptions::ParseDpi("131.25"), 131.25f);
    // "nan" and "inf" are listed because the standard number parsers accept them.
    for (const char* bad : {"", "0", "-3", "abc", "96dpi", "nan", "inf"})
        EXPECT_FALSE(DisplayOptions::ParseDpi(bad)) << bad;

    EXPECT_EQ(DisplayOptions::ParseSafeArea("0,48,1280,640"), Rect(0, 48, 1280, 640));
    // Zero is allowed as a position but not as a width, and a negative position is refused.
    for (const char* bad : {"", "0,0,10", "0,0,10,10,1", "0,0,0,10", "-1,0,10,10", "a,b,c,d"}) {
        EXPECT_FALSE(DisplayOptions::ParseSafeArea(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
