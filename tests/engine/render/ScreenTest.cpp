#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include "WorldTest.h"

namespace engine {
namespace {

class ScreenTest : public testsupport::WorldTest {};

TEST_F(ScreenTest, DefaultsAndAppliedOptions) {
    Screen& screen = world.Service<Screen>();
    EXPECT_EQ(screen.Width(), Screen::kDefaultWidth);
    EXPECT_EQ(screen.SafeArea(), Rect(0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight));
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::LandscapeLeft);

    DisplayOptions options;
    options.width = 1080;
    options.height = 2340;
    options.dpi = 420.0f;
    options.safeArea = Rect(0, 100, 1080, 2140);
    screen.Apply(options);
    EXPECT_EQ(Screen::Current(), &screen);
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Height(), 2340);
    EXPECT_EQ(screen.Dpi(), 420.0f);
    EXPECT_EQ(screen.SafeArea(), Rect(0, 100, 1080, 2140));
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);

    screen.ClearSafeArea();
    EXPECT_EQ(screen.SafeArea(), Rect(0, 0, 1080, 2340));
    screen.SetResolution(0, 10);  // refused
    EXPECT_EQ(screen.Width(), 1080);
}

}  // namespace
}  // namespace engine
