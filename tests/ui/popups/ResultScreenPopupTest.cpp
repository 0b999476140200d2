#include "ui/popups/ResultScreenPopup.h"

#include <algorithm>

#include "PopupTest.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace {

using Merrowin::Game::Popups::ResultScreenPopup;

class ResultScreenPopupTest : public popuptest::PopupTest {
public:
    ResultScreenPopupTest() {
        engine::TemplateRegistry::Register(UISceneLoader::kTemplatePath, &UISceneLoaderTemplate::Build);
    }
    // The finish panel's celebration makes the persistent particle controller; its statics start afresh.
    ~ResultScreenPopupTest() override { world.Shutdown(); }
    // The popup, started (its automatic collect counted from this frame).
    ResultScreenPopup* OpenStarted() {
        ResultScreenPopup* popup = nullptr;
        Host()->OpenPopup<ResultScreenPopup>(MerrowinGameConstants::RESULTSCREEN_POPUP,
                                             [&](ResultScreenPopup* opened) { popup = opened; });
        while (!popup) Step();
        Step();
        return popup;
    }
    // Each reload request of the game logs one screen view, even when two land in one frame.
    int ReloadRequests() const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
            return line.find("[analytics] screen_view selected game") != std::string::npos;
        }));
    }
};

// Each way of reaching the collect step reloads the game exactly once.
TEST_F(ResultScreenPopupTest, CollectRunsOnceWhetherTappedOrAutomatic) {
    struct Case {
        const char* name;
        double tapAt;  // seconds after the start; negative: no tap
        int taps;
    };
    constexpr Case cases[] = {
        {"automatic only", -1, 0},
        {"tap early", 0.5, 1},
        {"tap just before the automatic collect", 2.8, 1},
        {"tap twice", 1.0, 2},
        {"tap after the automatic collect", 3.05, 1},
    };
    for (const Case& c : cases) {
        Enter("Game");
        const int builds = sceneBuilds;
        const int requests = ReloadRequests();
        ResultScreenPopup* popup = OpenStarted();
        engine::Ref<ResultScreenPopup> alive = popup;
        if (c.tapAt >= 0) {
            Seconds(c.tapAt);
            for (int i = 0; i < c.taps && alive; ++i) alive->OnClick_Collect();
        }
        Seconds(8);
        EXPECT_EQ(sceneBuilds, builds + 1) << c.name;
        EXPECT_EQ(ReloadRequests(), requests + 1) << c.name;
        EXPECT_FALSE(alive) << c.name;
    }
}

// Collect shows the finish panel with three stars; the game reloads only once its celebration is over.
TEST_F(ResultScreenPopupTest, CollectShowsTheFinishPanelBeforeTheReload) {
    engine::TemplateRegistry::Register(FinishUITemplate::kPath, &FinishUITemplate::Build);
    const int requests = ReloadRequests();
    ResultScreenPopup* popup = OpenStarted();
    popup->OnClickCollectDone();
    EXPECT_TRUE(log.Contains("[finish] Game stars=3"));
    ASSERT_NE(FinishUI::Instance(), nullptr);
    EXPECT_TRUE(FinishUI::Instance()->GetGameObject()->ActiveSelf());
    Seconds(2.5);
    EXPECT_EQ(ReloadRequests(), requests) << "still celebrating";
    Seconds(5);
    EXPECT_EQ(ReloadRequests(), requests + 1);
    engine::TemplateRegistry::Unregister(FinishUITemplate::kPath);
}

TEST_F(ResultScreenPopupTest, StarsShowUpToTheirNumber) {
    ResultScreenPopup* popup = OpenStarted();
    popup->CancelInvoke("OnClickCollectDone");
    struct Case {
        int number;
        int shown;
    };
    for (const Case c : {Case{5, 3}, Case{2, 2}, Case{0, 0}}) {
        popup->SetStars(c.number);
        Seconds(1.5);
        int active = 0;
        for (auto& star : popup->stars) active += star->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, c.shown) << c.number;
    }
}

TEST_F(ResultScreenPopupTest, StarsRecordTheRunningGameAsCompleted) {
    auto* record = engine::GameObject::Create("Record");
    auto* analytics = record->AddComponent<InGameAnalyticsManager>();
    auto* tracker = record->AddComponent<ActivityTrackerManager>();
    Step();  // the tracker's first frame starts with no game; the menu notes one afterwards
    tracker->CurrentSubActivity = SubActivities::JUICER;
    ResultScreenPopup* popup = OpenStarted();
    popup->CancelInvoke("OnClickCollectDone");
    popup->SetStars(3);
    popup->SetStars(2);
    EXPECT_EQ(analytics->GetActivityCompletedCount(), 1);
}

TEST_F(ResultScreenPopupTest, MarksTheResultPopupWhileEnabled) {
    ResultScreenPopup* popup = OpenStarted();
    EXPECT_TRUE(Popup::ResultPopup);
    popup->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Popup::ResultPopup);
}

}  // namespace
