/*
 * Drives HardwareInputManager through injected pointer and key input and checks what its static
 * handler lists hear, what it logs, and how BackActionManager consumes a back press. The fixture
 * puts the component in a test world. Each test registers handlers that append to a vector, feeds
 * input frame by frame, then compares the whole sequence, so order and repeat counts matter as
 * much as content. Swipe classification is a pure function and is tested without a world.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/input/Input.h"
#include "ui/back_key/BackActionManager.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/popups/Popup.h"

namespace {

using engine::Vector2;

// The members are initialised before the constructor body runs, so the log capture already exists
// when the component is created and takes its first step. The app log is switched on because one
// test reads the messages written on a back press.
class HardwareInputManagerTest : public testsupport::WorldTest {
public:
    HardwareInputManagerTest() {
        engine::Log::SetAppLogEnabled(true);
        engine::GameObject::Create("input")->AddComponent<HardwareInputManager>();
        Step();
    }

    engine::Input& input = world.Service<engine::Input>();
    testsupport::LogCapture log;
    std::vector<std::string> calls;
};

TEST(HardwareInputSwipeTest, ClassifiesByTheNormalisedMovement) {
    struct Case {
        Vector2 from, to;
        SwipeDirection expected;
    };
    // Positive y counts as up. For (100,100) to (400,120) the movement is (300, 20), about (0.998,
    // 0.067) once normalised; the cross component 0.067 is below 0.3, so the swipe is RIGHT.
    const Case cases[] = {
        {{100, 100}, {100, 400}, SwipeDirection::UP},    {{100, 400}, {100, 100}, SwipeDirection::DOWN},
        {{100, 100}, {400, 120}, SwipeDirection::RIGHT}, {{400, 100}, {100, 90}, SwipeDirection::LEFT},
        {{100, 100}, {300, 250}, SwipeDirection::NONE},  // 0.8, 0.6: neither cross component is below 0.3
        {{100, 100}, {100, 100}, SwipeDirection::NONE},  // a tap
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HardwareInputManager::ClassifySwipe(c.from, c.to, 0.3f), c.expected) << c.to.x << "," << c.to.y;
    }
}

// A double click does not start the count afresh: the third tap is measured against the second and
// is a double again, not a new single click. Each press reports down before its release is judged.
TEST_F(HardwareInputManagerTest, TapsCloserThanTheDoubleClickTimeAreDoubleClicks) {
    HardwareInputManager::OnClick.Add([&](Vector2) { calls.push_back("click"); });
    HardwareInputManager::OnDoubleClick.Add([&](Vector2) { calls.push_back("double"); });
    HardwareInputManager::OnDown.Add([&](Vector2 p) { calls.push_back("down " + std::to_string(int(p.x))); });
    Tap({10, 20});
    Step(13);  // the next release comes 0.25 s after this one
    Tap({10, 20});
    Step(13);
    Tap({10, 20});
    EXPECT_EQ(calls, (std::vector<std::string>{"down 10", "click", "down 10", "double", "down 10", "double"}));
}

// Press, move and release take one frame each, which gives three calls. The direction arrives with
// the release, while the press frame reports NONE. The size is asserted first because the lines
// after it index into the vector.
TEST_F(HardwareInputManagerTest, SwipeHandlersHearEveryFrameMostlyNone) {
    std::vector<SwipeDirection> swipes;
    HardwareInputManager::OnSwipe.Add([&](SwipeDirection d) { swipes.push_back(d); });
    Press({100, 100});
    MoveTo({100, 400});
    Release({100, 400});
    ASSERT_EQ(swipes.size(), 3u);
    EXPECT_EQ(swipes[0], SwipeDirection::NONE);
    EXPECT_EQ(swipes[2], SwipeDirection::UP);
}

TEST_F(HardwareInputManagerTest, ArrowKeysSwipeOnlyWhenTheirAxisLeavesZero) {
    std::vector<SwipeDirection> swipes;
    HardwareInputManager::OnSwipe.Add([&](SwipeDirection d) { swipes.push_back(d); });
    input.InjectKeyDown("left");
    // The key stays down for all three frames, yet LEFT is heard in the first one alone; the held
    // axis then yields NONE.
    Step(3);
    EXPECT_EQ(swipes, (std::vector<SwipeDirection>{SwipeDirection::LEFT, SwipeDirection::NONE, SwipeDirection::NONE}));
}

TEST_F(HardwareInputManagerTest, BackKeyRunsTheListAndLogsOnlyTheFirstLineWhenEmpty) {
    input.InjectKeyDown("escape");
    Step();
    EXPECT_TRUE(log.Contains("ESCAPE BUTTON PRESSED"));
    // This must be checked before any handler is added. The log is not cleared later, so its
    // absence here proves that the line found at the end came from the second press.
    EXPECT_FALSE(log.Contains("calling times"));

    auto handler = [&] { calls.push_back("back"); };
    engine::HandlerKey key = engine::HandlerKey::NewToken();
    HardwareInputManager::OnBack.Add(key, handler);
    HardwareInputManager::OnBack.Add(key, handler);
    // Adding the same key twice makes two entries and one Remove takes away just one, so the next
    // press must call the handler exactly once.
    HardwareInputManager::OnBack.Remove(key);
    // The key has to come up for a frame first, so that the following key down counts as a new
    // press.
    input.InjectKeyUp("escape");
    Step();
    input.InjectKeyDown("escape");
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
    EXPECT_TRUE(log.Contains("calling times"));
}

// A headless run reports each back press with the time and whether a popup on screen takes it, which is
// what a random-input run's check reads.
TEST_F(HardwareInputManagerTest, AHeadlessRunReportsEachBackPressAndWhetherAPopupTakesIt) {
    // The report switch is global, so its old value is kept and put back before the first ASSERT,
    // which could otherwise leave the test early with the switch still on.
    const bool wasReporting = engine::Log::RunReportEnabled();
    engine::Log::SetRunReportEnabled(true);
    const auto backLines = [&] {
        std::vector<std::string> found;
        for (const auto& line : log.Lines()) {
            if (line.rfind("[back] ", 0) == 0) found.push_back(line);
        }
        return found;
    };
    const auto press = [&] { PressKey("escape"); };

    press();
    auto* popup = engine::GameObject::Create("popup")->AddComponent<Popup>();
    Step();
    press();
    // Hiding the popup without destroying it is enough: the third report must no longer mention
    // it.
    popup->GetGameObject()->SetActive(false);
    press();
    engine::Log::SetRunReportEnabled(wasReporting);

    const auto lines = backLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(" t="), std::string::npos);
    EXPECT_EQ(lines[0].find("popup"), std::string::npos);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 6), " popup");
    EXPECT_EQ(lines[2].find("popup"), std::string::npos);
}

TEST_F(HardwareInputManagerTest, BackActionsRunOldestFirst) {
    auto* actions = BackActionManager::Instance();
    actions->AddBackAction([&] { calls.push_back("first"); });
    actions->AddBackAction([&] { calls.push_back("second"); });
    actions->AddBackAction([&] { calls.push_back("third"); });
    actions->RemoveTopMostAction();  // the oldest, not the newest
    // One invocation runs one action and takes it off the list. With "first" removed beforehand,
    // "second" runs and "third" is the one left in the count.
    HardwareInputManager::OnBack.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(actions->Count(), 1u);
}

TEST_F(HardwareInputManagerTest, AHandlerRemovedDuringABackPressStillHearsThatPressButNotTheNext) {
    const auto second = engine::HandlerKey::NewToken();
    // The first handler removes the second while the list is being run, which is the case where
    // iterating over the live list would skip it or break.
    HardwareInputManager::OnBack.Add(engine::HandlerKey::NewToken(), [&] {
        calls.push_back("first");
        HardwareInputManager::OnBack.Remove(second);
    });
    HardwareInputManager::OnBack.Add(second, [&] { calls.push_back("second"); });
    for (int press = 0; press < 2; ++press) {
        input.InjectKeyDown("escape");
        Step();
        input.InjectKeyUp("escape");
        Step();
    }
    // Each press runs the list as it stood when the key went down.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

}  // namespace
