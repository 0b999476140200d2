// The speech hub's tile taps in their order (coming soon, the inert tiles, the microphone permission, the
// load), and the microphone permission popup's answers.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "foundation/state/LocalDataManager.h"
#include "letters_speech/speech_hub/CabinViews.h"
#include "letters_speech/speech_hub/SpeechScene.h"
#include "letters_speech/speech_hub/SpeechView.h"
#include "platform/Platform.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/dialogs/PopUpBoxTemplate.h"
#include "ui/popups/PermissionPopup.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using Merrowin::Game::Popups::PermissionPopup;
using MossyPip::SpeechRecognition::SpeechView;
using Answer = platform::RuntimePermissions::Answer;

// Opens the speech hub on a simulated world and checks where each tile tap leads: a dialog, the
// microphone popup, nothing, or another scene. SetUp registers the templates and scenes before it
// loads the hub, then waits until the view has its tiles. A test scripts the permission's stance,
// taps a tile by its key and steps the world on. It reads the outcome from the log, from the popup
// found among the objects, from the active scene's name and from the saved category.
class SpeechHubTest : public testsupport::FoundationTest {
protected:
    void SetUp() override {
        // The switch is static and outlives the test, so its earlier value is kept here and put
        // back in TearDown.
        reportWas = engine::Log::RunReportEnabled();
        engine::Log::SetRunReportEnabled(true);
        world.Service<engine::EventSystem>();
        PopupTemplates::Register();
        engine::TemplateRegistry::Register(PopUpBoxTemplate::kPath, &PopUpBoxTemplate::Build);
        engine::SceneRegistry::Register(SpeechScene::kName, &SpeechScene::Build);
        // The scenes a tap can lead to are bare ones with a camera, since the tests only ask which
        // scene is active.
        for (const char* scene : {"SpeechMain", "Quiz"}) {
            engine::SceneRegistry::Register(
                scene, [] { engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>(); });
        }
        // Stored before the hub loads, so a tap that chooses nothing can be recognised by this
        // value still being there.
        LocalDataManager::Instance()->SaveData().currentSpeechCategory = "Alphabets";
        world.Service<engine::SceneManager>().LoadScene(SpeechScene::kName);
        // Tile() reads the view's Cabins without a check, so no test may run before both the view
        // and its tiles exist.
        ASSERT_TRUE(StepUntil([this] { return View() && !View()->Cabins.empty(); }));
        Step(3);
    }
    void TearDown() override { engine::Log::SetRunReportEnabled(reportWas); }

    SpeechView* View() const { return engine::GameObject::FindObjectOfType<SpeechView>(); }
    // Needs a loaded hub, as View() is not checked. Empty entries are passed over, and an unknown
    // key gives null, which TapTile turns into a failed assertion.
    CabinViews* Tile(const std::string& key) const {
        for (const auto& tile : View()->Cabins)
            if (tile && tile->key == key) return tile.Get();
        return nullptr;
    }
    // The stance's name is looked up and dereferenced at once, so it has to be one that
    // StanceNamed knows, such as "granted", "denied", "ask" or "never-ask".
    void Permission(const char* stance) {
        world.Service<platform::Platform>().Get<platform::RuntimePermissions>().Script(
            platform::RuntimePermissions::kMicrophone, *platform::RuntimePermissions::StanceNamed(stance));
    }
    PermissionPopup* Popup() const { return engine::GameObject::FindObjectOfType<PermissionPopup>(); }
    std::string ActiveScene() { return world.Service<engine::SceneManager>().GetActiveScene().Name(); }
    std::string Category() const { return LocalDataManager::Instance()->SaveData().currentSpeechCategory; }
    // Taps the tile and steps on until whatever it opens has opened.
    void TapTile(const std::string& key) {
        CabinViews* tile = Tile(key);
        ASSERT_NE(tile, nullptr) << key;
        View()->OnClick(tile);
        // A fixed number of steps and not a wait for a condition, because some taps are expected
        // to open nothing at all.
        Step(40);
    }

    testsupport::LogCapture log;
    bool reportWas = false;
};

// Each case pins one place in the order. Shapes with the microphone denied shows the dialog and no
// popup, Numbers with it denied shows neither, and only Fruits gets as far as the permission. None
// of them leaves the hub, so one load serves all four.
TEST_F(SpeechHubTest, TapsAreCheckedInOrderComingSoonInertPermissionThenTheLoad) {
    struct Case {
        const char* tile;
        const char* permission;
        bool dialog;  // the coming-soon dialog
        bool popup;   // the microphone popup
        const char* scene;
    };
    const Case cases[] = {
        {"Shapes", "denied", true, false, "Speech"},  // coming soon comes before the permission
        {"Alphabets", "granted", false, false, "Speech"},
        {"Numbers", "denied", false, false, "Speech"},
        {"Fruits", "denied", false, true, "Speech"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        // Without this the dialog line logged for Shapes would still be found in the cases after
        // it, which expect none.
        log.Clear();
        Permission(c.permission);
        TapTile(c.tile);
        EXPECT_EQ(log.Contains("[dialog] Coming Soon!  New Fun Learning Activity"), c.dialog);
        EXPECT_EQ(Popup() != nullptr, c.popup);
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(Category(), "Alphabets") << "nothing chosen";
        // An open popup would still be found by Popup() later on, so it is answered with No and
        // given time to close.
        if (PermissionPopup* popup = Popup()) {
            EXPECT_EQ(popup->popupText->GetText(), SpeechView::kNoMicrophone);
            popup->OnClick_No();
            Step(60);
        }
    }
}

TEST_F(SpeechHubTest, AGrantedTapStoresTheKeyAndLoadsItsScene) {
    for (const auto& [tile, scene] : {std::pair{"Fruits", "SpeechMain"}, {"Classify", "Quiz"}}) {
        // The tap before this one left the hub for another scene, so every round starts from a
        // fresh load.
        world.Service<engine::SceneManager>().LoadScene(SpeechScene::kName);
        ASSERT_TRUE(StepUntil([this] { return View() && !View()->Cabins.empty(); }));
        Step(3);
        log.Clear();
        TapTile(tile);
        EXPECT_EQ(ActiveScene(), scene);
        EXPECT_EQ(Category(), tile);
        EXPECT_EQ(LocalDataManager::Instance()->SaveData().MainSpeechScroller, tile);
        // The tile is a C string here, so it is made a std::string first to compare the text and
        // not the pointers.
        EXPECT_TRUE(log.Contains(std::string("[analytics] speech_recognition selected ") +
                                 (std::string(tile) == "Fruits" ? "fruits" : "classify")));
    }
}

// Every case taps Fruits twice with a Yes in between. With "ask" the second tap loads the
// practice; with "denied" or "never-ask" the flag is set and the second popup carries the settings
// hint.
TEST_F(SpeechHubTest, ThePopupsYesAsksForTheMicrophoneAndARefusalBringsTheSettingsHint) {
    struct Case {
        const char* stance;
        bool refused;
        const char* nextText;  // the next tap's popup text; none when it loads
    };
    const Case cases[] = {
        {"ask", false, nullptr},
        {"denied", true, PermissionPopup::kSettingsHint},
        {"never-ask", true, PermissionPopup::kSettingsHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stance);
        world.Service<engine::SceneManager>().LoadScene(SpeechScene::kName);
        ASSERT_TRUE(StepUntil([this] { return View() && !View()->Cabins.empty(); }));
        Step(3);
        // A refusal sets this flag, so it is cleared to keep one case's answer out of the next.
        MerrowinAudioController::Instance()->PermissionNeverAsk = false;
        Permission(c.stance);
        TapTile("Fruits");
        ASSERT_NE(Popup(), nullptr);
        // The fallback is -1, so a key that was never written cannot pass for a stored 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PermissionPopup::kGrantedKey, -1), 0) << "stored as the popup starts";
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PermissionPopup::kNeverAskKey, -1), 0);
        Popup()->OnClick_Yes();
        Step(60);
        EXPECT_EQ(MerrowinAudioController::Instance()->PermissionNeverAsk, c.refused);
        TapTile("Fruits");
        // No text means the second tap has to go through, which leaves no popup to read or close.
        if (!c.nextText) {
            EXPECT_EQ(ActiveScene(), "SpeechMain");
            continue;
        }
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Popup()->popupText->GetText(), c.nextText);
        Popup()->OnClick_No();
        Step(60);
    }
}

}  // namespace
