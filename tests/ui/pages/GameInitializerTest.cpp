/*
 * Places the start-up component in a simulated world and checks its one-time setup, its life
 * across scene loads and how it passes on the back key. A key press is injected into the input
 * service, and the component raises a static event unless the parental gate is showing. Small test
 * pages subscribe to that event and change the page stack in reply, leaving a journal of openings
 * and closings. Events, stack and pop-up flag are static, so the fixture resets them after each
 * test.
 */
#include "ui/pages/GameInitializer.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "JournalPage.h"
#include "LogCapture.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "main_menu/ParentalLockSystem.h"
#include "platform/Platform.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/pages/PageStacker.h"

namespace {

using engine::PlayerPrefs;
using Kestrelwood::Common::GameInitializer;
using Kestrelwood::Common::PageStacker;
using testsupport::JournalPage;

// The hub's two kinds of back handling: the main page listens while enabled and pushes itself; the
// settings page listens while open and takes itself off the stack.
struct MainLikePage : JournalPage {
    using JournalPage::JournalPage;
    // Subscription follows the enabled state, so a test decides when this page joins the listeners
    // by activating its object.
    void OnEnable() override { GameInitializer::onAndroidBackClickedEvent.Add(this, &MainLikePage::OnAndroidBack); }
    void OnDisable() override { GameInitializer::onAndroidBackClickedEvent.Remove(this, &MainLikePage::OnAndroidBack); }
    // Pushing a page that is already on the stack unwinds to it and opens it again, so this
    // handler can close pages above it.
    void OnAndroidBack() { PageStacker::AddPage(this); }
};
struct SettingsLikePage : JournalPage {
    using JournalPage::JournalPage;
    void OnPageOpened() override {
        JournalPage::OnPageOpened();
        // Subscribes on opening, which places this page behind any listener that is already there.
        GameInitializer::onAndroidBackClickedEvent.Add(this, &SettingsLikePage::OnBackKeyPressed);
    }
    void OnPageClosed() override {
        JournalPage::OnPageClosed();
        // This can run while the event is being raised, when another page's handler closes this
        // one.
        GameInitializer::onAndroidBackClickedEvent.Remove(this, &SettingsLikePage::OnBackKeyPressed);
    }
    void OnBackKeyPressed() { PageStacker::RemovePage(this); }
};

// Builds a page of the given type with a separate child as its panel root. The child is switched
// off before it is handed over, so the page starts closed while its own object stays active and
// can receive enable calls.
template <class T>
T* MakePage(std::vector<std::string>& journal, const std::string& label) {
    engine::GameObject* object = engine::GameObject::Create(label);
    engine::GameObject* root = engine::GameObject::Create(label + "Root", object->GetTransform());
    root->SetActive(false);
    auto* page = object->AddComponent<T>(journal, label);
    page->SetPanelRoot(root);
    return page;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

class GameInitializerTest : public testsupport::FoundationTest {
public:
    // The template has to be registered before a gate is made from its path, and the app log has
    // to be on for the trace lines the tests look for.
    GameInitializerTest() {
        engine::Log::SetAppLogEnabled(true);
        engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
    }
    // Listeners added by the tests capture local counters by reference, so they must be gone
    // before another test raises the event. The stack is cleared here while the journal, a member,
    // still exists for pages that write to it as they close.
    ~GameInitializerTest() override {
        GameInitializer::onAndroidBackClickedEvent.Clear();
        HardwareInputManager::OnBack.Clear();
        PageStacker::Refresh();
        GameInitializer::isPopUpEnable = false;
    }

    // The step after the key goes down lets the components see the press. Releasing it and
    // stepping again makes the next call a new press instead of a held key.
    void PressBack() {
        input.InjectKeyDown("escape");
        Step();
        input.InjectKeyUp("escape");
        Step();
    }

    engine::Input& input = world.Service<engine::Input>();
    testsupport::LogCapture log;
    // Outlives the pages' closing in the destructor.
    std::vector<std::string> journal;
};

TEST_F(GameInitializerTest, WhenMadeItMakesTheHiddenGateAndAsksForTheFrameWork) {
    GameInitializer* initializer = GameInitializer::PlaceOnce();
    ASSERT_NE(initializer, nullptr);
    auto gates = engine::GameObject::FindObjectsOfType<ParentalLockSystem>(true);
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_EQ(gates[0]->GetTransform()->Parent()->Name(), "ParentalContainer");
    // The gate exists from the start but stays hidden until something shows it.
    EXPECT_FALSE(gates[0]->IsPanelActive);
    EXPECT_TRUE(log.Contains("Parental Controller is In Active"));
    const auto& application = world.Service<engine::Application>();
    EXPECT_EQ(application.TargetFrameRate(), 60);
    EXPECT_TRUE(application.RunInBackground());
    EXPECT_EQ(application.SleepTimeout(), engine::Application::kNeverSleep);
    EXPECT_EQ(initializer->ADSTAG, "AdsTag");
}

TEST_F(GameInitializerTest, TheSubMenuFlagIsClearedUnlessAQuitKeyIsThere) {
    struct Case {
        bool quitKey;
        std::optional<int> subMenuBefore;
        int subMenuAfter;
    };
    // Without the quit key the flag becomes 0 whatever it was before. With the key it is left
    // alone: 3 stays 3, and an absent flag stays absent, which the read below reports as its
    // default, -1.
    const Case cases[] = {{false, std::nullopt, 0}, {false, 3, 0}, {true, 3, 3}, {true, std::nullopt, -1}};
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.quitKey) PlayerPrefs::SetString("quit", "");
        if (c.subMenuBefore) PlayerPrefs::SetInt("is_sub_menu", *c.subMenuBefore);
        engine::GameObject::Create("GameInitializer")->AddComponent<GameInitializer>();
        // Read straight after the component is added, with no step between, so the flag must
        // already be settled by then.
        EXPECT_EQ(PlayerPrefs::GetInt("is_sub_menu", -1), c.subMenuAfter) << c.quitKey;
    }
}

TEST_F(GameInitializerTest, TheOnePlacedLivesThroughSceneLoadsAndIsNotPlacedTwice) {
    // The scenes are registered with empty builders, so whatever is found after a load was carried
    // over, not built by the scene.
    for (const char* name : {"One", "Two"}) engine::SceneRegistry::Register(name, [] {});
    auto& scenes = world.Service<engine::SceneManager>();
    scenes.LoadScene("One");
    Step();
    GameInitializer* placed = GameInitializer::PlaceOnce();
    EXPECT_EQ(GameInitializer::Instance.Get(), placed);
    scenes.LoadScene("Two");
    Step();
    // The same object must still be the instance after the second load; a replacement with equal
    // settings would fail this check.
    ASSERT_EQ(GameInitializer::Instance.Get(), placed);
    EXPECT_EQ(GameInitializer::PlaceOnce(), placed);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameInitializer>().size(), 1u);
    // One made some other way takes over as the instance once it is enabled.
    auto* second = engine::GameObject::Create("Another")->AddComponent<GameInitializer>();
    EXPECT_EQ(GameInitializer::Instance.Get(), second);
}

TEST_F(GameInitializerTest, TheBackKeyRaisesItsEventUnlessTheParentalGateShows) {
    GameInitializer::PlaceOnce();
    int raised = 0;
    GameInitializer::onAndroidBackClickedEvent.Add([&raised] { ++raised; });
    struct Case {
        bool gateShowing;
        bool popUpEnable;
        bool press;
        int raised;
        const char* line;  // the trace line, or nullptr when none
    };
    // The pop-up flag changes only the text of the trace line; the event is raised either way. A
    // showing gate holds back both the event and the trace, and without a press neither appears.
    const Case cases[] = {
        {false, false, true, 1, "GameInitializer Escape + isPopUpEnableFalse"},
        {false, true, true, 1, "GameInitializer Escape + isPopUpEnableTrue"},
        {true, false, true, 0, nullptr},
        {false, false, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        ParentalLockSystem::Instance()->IsPanelActive = c.gateShowing;
        GameInitializer::isPopUpEnable = c.popUpEnable;
        raised = 0;
        log.Clear();
        if (c.press) PressBack();
        // The extra steps would reveal a press that is reported again on later frames.
        Step(3);
        EXPECT_EQ(raised, c.raised) << c.gateShowing << c.popUpEnable << c.press;
        EXPECT_EQ(log.Contains("GameInitializer Escape"), c.line != nullptr);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
    }
}

TEST_F(GameInitializerTest, OnePressReachesBothBackEvents) {
    GameInitializer::PlaceOnce();
    engine::GameObject::Create("input")->AddComponent<HardwareInputManager>();
    std::vector<std::string> calls;
    GameInitializer::onAndroidBackClickedEvent.Add([&calls] { calls.push_back("page kit"); });
    HardwareInputManager::OnBack.Add([&calls] { calls.push_back("input manager"); });
    PressBack();
    // Only the number of calls is checked, so the order of the two events is left open.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(GameInitializerTest, TheKeyThatClosesTheGateReachesNoPage) {
    ParentalLockSystem* gate = ParentalLockSystem::Instance();  // made first, so it hears the key first
    GameInitializer::PlaceOnce();
    int raised = 0;
    GameInitializer::onAndroidBackClickedEvent.Add([&raised] { ++raised; });
    // Shows the gate, so the first press belongs to it.
    gate->InitializeLock(nullptr, nullptr);
    Step();
    PressBack();
    EXPECT_FALSE(gate->IsPanelActive);
    // The gate hears the key first and has already hidden itself when the initializer gets its
    // turn in that frame. Looking only at whether the panel is active now would let the same press
    // reach a page.
    EXPECT_EQ(raised, 0);
    PressBack();
    EXPECT_EQ(raised, 1) << "the next press is the page's";
}

TEST_F(GameInitializerTest, TheBackKeyWalksTheHubPagesInSubscriptionOrder) {
    GameInitializer::PlaceOnce();
    auto* main = MakePage<MainLikePage>(journal, "Main");
    auto* settings = MakePage<SettingsLikePage>(journal, "Settings");
    JournalPage* quiet = JournalPage::Make(journal, "Quiet");  // a page with no back handler
    // Turns the words of a case into pages; a label other than Main or Settings gives the quiet
    // page.
    auto Named = [&](const std::string& label) -> JournalPage* {
        if (label == "Main") return main;
        if (label == "Settings") return settings;
        return quiet;
    };
    struct Case {
        const char* name;
        const char* pushed;  // bottom first
        bool gateShowing;
        const char* journal;
        const char* stack;
    };
    // In the second case Main's handler runs first and unwinds the stack, which closes Settings
    // and removes its listener, so Settings does not act on the same press. In the third case Main
    // is inactive, so Settings removes itself, and the journal shows the page beneath opening
    // before Settings closes.
    const Case cases[] = {
        {"the main page alone is pushed again", "Main", false, "Main- Main+", "Main"},
        {"the main page, first to listen, unwinds past the settings page", "Main Settings", false, "Settings- Main+",
         "Main"},
        {"the settings page alone takes itself off", "Quiet Settings", false, "Quiet+ Settings-", "Quiet"},
        {"nothing moves while the gate shows", "Main Settings", true, "", "Main Settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageStacker::Refresh();
        main->GetGameObject()->SetActive(false);  // the main page listens only while enabled
        std::istringstream words(c.pushed);
        for (std::string word; words >> word;) {
            // Enabling Main just before its push makes it subscribe ahead of Settings, which
            // subscribes on opening. The order of the words is therefore also the order of the
            // listeners.
            if (word == "Main") main->GetGameObject()->SetActive(true);
            PageStacker::AddPage(Named(word));
        }
        ParentalLockSystem::Instance()->IsPanelActive = c.gateShowing;
        // Building the stack writes to the journal as well, so it is emptied just before the
        // press.
        journal.clear();
        PressBack();
        EXPECT_EQ(Joined(journal), c.journal);
        std::vector<std::string> labels;
        // The cast holds because each page pushed in this test derives from JournalPage.
        for (auto* page : PageStacker::Pages()) labels.push_back(static_cast<JournalPage*>(page)->Label());
        EXPECT_EQ(Joined(labels), c.stack);
    }
}

TEST_F(GameInitializerTest, VibrateFollowsTheVibrationPreference) {
    struct Case {
        std::optional<int> preference;
        std::size_t vibrations;
    };
    // A missing preference counts as on. Of the stored values tried, only 1 vibrates; 2 is treated
    // like 0.
    const Case cases[] = {{std::nullopt, 1}, {1, 1}, {0, 0}, {2, 0}};
    auto& vibration = world.Service<platform::Platform>().Get<platform::Vibration>();
    for (const auto& c : cases) {
        PlayerPrefs::DeleteKey("Vibration");
        if (c.preference) PlayerPrefs::SetInt("Vibration", *c.preference);
        // The same service records calls through all the passes, so the count has to start from
        // zero each time.
        vibration.ClearCalls();
        GameInitializer::Vibrate();
        EXPECT_EQ(vibration.Calls().Count("Vibrate"), c.vibrations) << c.preference.value_or(-1);
    }
}

}  // namespace
