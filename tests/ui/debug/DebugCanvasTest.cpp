/*
 * Drives the debug overlay in a simulated world that runs sixty steps to the second, and checks
 * both what it shows and what it stores. A test places the canvas in the "Story" scene, lets game
 * time pass or types into an input field, then reads the labels, the tracker or the encrypted
 * preferences. A successful addition loads the scene again and takes the canvas with it, so a new
 * one has to be placed before the next addition, while the tracker is kept across loads.
 */
#include "ui/debug/DebugCanvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "tests/ui/scene_loading/SceneSwitchingTest.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "foundation/progress/LevelTrackerManager.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/pages/ManagerFactory.h"

namespace {

using engine::PlayerPrefs;

class DebugCanvasTest : public testsupport::SceneSwitchingTest {
public:
    DebugCanvasTest() {
        // Play time is booked by local day: a run that starts just before midnight must not move to the next.
        using namespace std::chrono_literals;
        world.GetClock().SetSimulatedStart(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 12h);
        world.GetClock().SetUtcOffset(0s);
        Kestrelwood::Common::ManagerFactory::Refresh();
        Enter("Story");
    }
    // The overlay as a scene places it: built inactive, parts set, then activated.
    DebugCanvas* PlaceCanvas() {
        engine::GameObject* root = engine::GameObject::Create("DebugCanvas");
        root->SetActive(false);
        canvas = root->AddComponent<DebugCanvas>();
        canvas->DailyTime = engine::GameObject::Create("Daily")->AddComponent<engine::Text>();
        canvas->WeeklyTime = engine::GameObject::Create("Weekly")->AddComponent<engine::Text>();
        canvas->inputStar = engine::GameObject::Create("Stars")->AddComponent<engine::InputField>();
        canvas->inputLevel = engine::GameObject::Create("Levels")->AddComponent<engine::InputField>();
        root->SetActive(true);
        return canvas.Get();
    }
    InGameAnalyticsManager* PlaceAnalytics() {
        return engine::GameObject::Create("Analytics")->AddComponent<InGameAnalyticsManager>();
    }
    LevelTrackerManager* PlaceTracker() {
        auto* tracker = engine::GameObject::Create("Level")->AddComponent<LevelTrackerManager>();
        // Kept across loads because the additions reload the scene and the test goes on using the
        // tracker.
        engine::Object::DontDestroyOnLoad(tracker->GetGameObject());
        return tracker;
    }
    // Rounds to whole steps, so Play(2.5) is exactly 150 of them.
    void Play(double seconds) { Step(std::llround(seconds * 60)); }
    std::string Daily() const { return canvas->DailyTime->GetText(); }
    std::string Weekly() const { return canvas->WeeklyTime->GetText(); }
    // The scene was loaded again when the canvas placed in it has gone.
    bool Reloaded() {
        Step(2);
        // The scene name alone proves nothing, since "Story" was active before the load as well;
        // the emptied reference is what shows that the old canvas went.
        return !canvas && Active() == "Story";
    }

    engine::Ref<DebugCanvas> canvas;
};

TEST_F(DebugCanvasTest, ShowsTheBookedPlayTimeEverySecondWhileEnabled) {
    PlayerPrefs::SetEncryptedInt(InGameAnalyticsManager::DayKey(1), 300);
    auto* analytics = PlaceAnalytics();
    PlaceCanvas();
    EXPECT_EQ(canvas->analytic.Get(), analytics);
    // Half a second ends before the first one-second tick, so the label still has its empty text.
    Play(0.5);
    EXPECT_EQ(Daily(), "");
    Play(5);
    const int booked = analytics->GetDailyActivityHourInSecond();
    EXPECT_GE(booked, 4);
    EXPECT_EQ(Daily(), std::to_string(booked));
    EXPECT_EQ(Weekly(), "300");

    canvas->SetEnabled(false);
    Play(5);
    EXPECT_EQ(Daily(), std::to_string(booked));
    // The booked figure stands still too: it is the enabled canvas that moves it on.
    EXPECT_EQ(analytics->GetDailyActivityHourInSecond(), booked);
}

TEST_F(DebugCanvasTest, StatisticsPlacedAfterTheOverlayAreFoundOnALaterTick) {
    PlaceCanvas();
    Play(2.5);
    EXPECT_EQ(Daily(), "");
    PlaceAnalytics();
    // Runs from 2.5 s to 3.5 s and so takes in one more tick, the first that can find the
    // statistics.
    Play(1);
    EXPECT_TRUE(canvas->analytic);
    EXPECT_NE(Daily(), "");
    EXPECT_EQ(Weekly(), "0");
}

TEST_F(DebugCanvasTest, AddingStarsAndLevelsStoresThemAndReloadsTheScene) {
    auto* tracker = PlaceTracker();
    PlayerPrefs::SetEncryptedInt(LevelTrackerManager::kPlayerLevelKey, 3);

    PlaceCanvas()->inputStar->SetText("5");
    canvas->Add5Star();
    EXPECT_EQ(tracker->GetPlayerStar(), 5);
    EXPECT_TRUE(Reloaded());

    PlaceCanvas()->inputLevel->SetText(" 2 ");
    canvas->Add1Level();
    // 3 stored levels plus 2 gives 5; the blanks around the typed digit are ignored.
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt(LevelTrackerManager::kPlayerLevelKey), 5);
    EXPECT_TRUE(Reloaded());
}

TEST_F(DebugCanvasTest, TextThatIsNotAWholeNumberChangesNothing) {
    auto* tracker = PlaceTracker();
    PlayerPrefs::SetEncryptedInt(LevelTrackerManager::kPlayerLevelKey, 3);
    PlaceCanvas();
    for (const char* text : {"", "abc", "2.5", "5x", "--1", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        canvas->inputStar->SetText(text);
        canvas->inputLevel->SetText(text);
        canvas->Add5Star();
        canvas->Add1Level();
        Step(2);
        // Asserted, not expected, because the next pass writes through the canvas.
        ASSERT_TRUE(canvas);
        EXPECT_EQ(tracker->GetPlayerStar(), 0);
        EXPECT_EQ(tracker->GetPlayerLevel(), 3);
    }
    // A level count whose sum would wrap past the int range is refused as well.
    canvas->inputLevel->SetText(std::to_string(std::numeric_limits<int>::max()));
    // The text parses, as it is the largest int, so the refusal has to come from the addition: 3 +
    // 2147483647 is 2147483650, three past the range.
    canvas->Add1Level();
    Step(2);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt(LevelTrackerManager::kPlayerLevelKey), 3);
}

TEST_F(DebugCanvasTest, ParsesSignedWholeNumbers) {
    EXPECT_EQ(DebugCanvas::ParseWholeNumber("+7"), 7);
    EXPECT_EQ(DebugCanvas::ParseWholeNumber("-3"), -3);
    EXPECT_EQ(DebugCanvas::ParseWholeNumber("\t12 "), 12);
    // A sign needs a digit after it, and no more than one sign is taken.
    EXPECT_EQ(DebugCanvas::ParseWholeNumber("+"), std::nullopt);
    EXPECT_EQ(DebugCanvas::ParseWholeNumber("+-3"), std::nullopt);
}

}  // namespace
