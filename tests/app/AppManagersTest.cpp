// The app-wide managers as a headless run places them, with the display switches of the command line.
#include "AppManagers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AppHost.h"
#include "CommandLine.h"
#include "TempDir.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Screen.h"

namespace {

// The defaults double as "not seen": -1 stays in dragThreshold when the world has no event system,
// and no row of the tests expects it.
struct Seen {
    int dragThreshold = -1;
    engine::Rect safeArea;
    int width = 0;
};

// One short offline run of the app from its command line; what the last frame saw.
Seen RunWith(const std::vector<std::string>& display) {
    testsupport::TempDir data;
    // The argument list holds bare pointers, so this string has to live until Parse has run.
    const std::string dataDir = data.Path().string();
    std::vector<const char*> args{"merrowin",   "--headless",    "--offline", "--frames",           "120",
                                  "--data-dir", dataDir.c_str(), "--content", "file:///nonexistent"};
    for (const auto& arg : display) args.push_back(arg.c_str());
    std::ostringstream out, err;
    const auto parsed = app::CommandLine::Parse(static_cast<int>(args.size()), args.data(),
                                                app::CommandLine::Environment::FromProcess(), out, err);
    EXPECT_TRUE(parsed.options) << err.str();
    // EXPECT_TRUE only records the failure and goes on, so this return keeps an empty result from
    // being dereferenced below.
    if (!parsed.options) return {};

    Seen seen;
    app::AppHost host(*parsed.options);
    host.OnEachFrame([&seen](engine::World& world) {
        const auto& screen = world.Service<engine::Screen>();
        seen.safeArea = screen.SafeArea();
        seen.width = screen.Width();
        // Each frame overwrites the last one's values, which leaves those of the final frame. The
        // lookup may give null, and the threshold then keeps its old value.
        if (auto* events = world.FindService<engine::EventSystem>()) seen.dragThreshold = events->DragThreshold();
    });
    EXPECT_EQ(host.Run(), 0);
    return seen;
}

TEST(AppManagersTest, TheDragThresholdFollowsTheDpiSwitch) {
    struct Case {
        std::vector<std::string> display;
        int dragThreshold;
    };
    // The threshold is 0.08 pixels per dpi, rounded to the nearest whole number with halves going
    // to the even one: 240 gives 19.2 and so 19, 131.25 gives 10.5 and so 10, 480 gives 38.4 and
    // so 38.
    const Case cases[] = {
        {{}, 8},                    // the screen's default 96 dpi: 7.68
        {{"--dpi", "240"}, 19},     // 19.2
        {{"--dpi", "131.25"}, 10},  // 10.5 to the even neighbour
        {{"--window", "2400x1080", "--safe-area", "80,0,2240,1080", "--dpi", "480"}, 38},
    };
    for (const auto& c : cases) {
        const Seen seen = RunWith(c.display);
        std::string label;
        for (const auto& arg : c.display) label += arg + " ";
        EXPECT_EQ(seen.dragThreshold, c.dragThreshold) << label;
    }
}

TEST(AppManagersTest, TheWindowAndSafeAreaSwitchesReachTheScreenTheFittersRead) {
    const Seen seen = RunWith({"--window", "2400x1080", "--safe-area", "80,0,2240,1080"});
    EXPECT_EQ(seen.width, 2400);
    // The four numbers of the switch reach the rectangle in the order they are written.
    EXPECT_EQ(seen.safeArea, engine::Rect(80, 0, 2240, 1080));
}

}  // namespace
