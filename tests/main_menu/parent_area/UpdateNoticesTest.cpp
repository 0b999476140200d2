/*
 * Runs a menu's notices against chosen app and remote versions and checks which popup opens,
 * whether the badge shows and what PlayerPrefs keeps. The fixture loads an empty scene, builds the
 * notices on a canvas that survives scene loads, and adds the checker component. A case then sets
 * versions, stored keys or the previous scene, triggers the notices, and steps frames where a
 * popup needs time to appear. Versions and popup flags live in static members, so the destructor
 * puts them back after a case.
 */
#include "main_menu/parent_area/UpdateNotices.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "main_menu/parent_area/ContentUpdateFunctionality.h"
#include "main_menu/parent_area/ParentAreaBuilder.h"
#include "services/NewRemoteServices.h"
#include "services/store_update/RemoteUpdateChecker.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/panels/UIPanel.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::PlayerPrefs;

class UpdateNoticesTest : public testsupport::FoundationTest {
public:
    UpdateNoticesTest() {
        engine::TemplateRegistry::Register(UISceneLoader::kTemplatePath, &UISceneLoaderTemplate::Build);
        // Empty builders are enough, since the cases look at the active scene's name and not at
        // its contents.
        for (const char* name : {"Menu", "BalloonPop", "Quiz", "MainMenu"})
            engine::SceneRegistry::Register(name, [] {});
        world.Service<engine::SceneManager>().LoadScene("Menu");
        Step();
        MakeNotices();
        checker = engine::GameObject::Create("Checker")->AddComponent<RemoteUpdateChecker>();
        Step();
        // Read before a case can call Versions, so the destructor restores the value that stood at
        // the start.
        savedRemote = NewRemoteServices::REMOTE_VERSION;
    }
    ~UpdateNoticesTest() override {
        NewRemoteServices::REMOTE_VERSION = savedRemote;
        NewRemoteServices::ENABLE_CONTENT_UPDATE_POPUP = true;
        // Left true, this flag would keep the new-content popup shut in a later case, as the
        // "another popup" row below shows.
        MerrowinGameConstants::isPOPUPSHOWN = false;
        RemoteUpdateChecker::instance = nullptr;
        engine::TemplateRegistry::Unregister(UISceneLoader::kTemplatePath);
    }
    // Kept across loads, so a jump into a game leaves it for the next case.
    void MakeNotices() {
        // A repeated call builds a second canvas and points notices at it, which gives a case
        // popups that have not been opened yet. The earlier canvas is not destroyed here.
        auto* canvasObject = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvasObject->AddComponent<engine::Canvas>();
        // Built hidden, as a scene builder does, so the panels' set-up sees their placed values.
        canvasObject->SetActive(false);
        engine::Object::DontDestroyOnLoad(canvasObject);
        notices = ParentAreaBuilder::BuildNotices(canvasObject->GetTransform());
        canvasObject->SetActive(true);
    }
    void Versions(const char* app, float remote) {
        world.Service<engine::Application>().SetVersion(app);
        NewRemoteServices::REMOTE_VERSION = remote;
    }
    // One check; whether the update popup came up.
    bool CheckOpensUpdate() {
        // Hiding the popup first makes the result speak for this check alone; one still open from
        // the check before would otherwise count as an opening.
        notices->appUpdate->GetGameObject()->SetActive(false);
        notices->CheckNotificationCondition();
        Step(30);
        return notices->appUpdate->GetGameObject()->ActiveSelf();
    }
    // Steps no frames, so right after a check it tells what the check itself did.
    bool ContentShown() { return notices->contentUpdate->GetGameObject()->ActiveSelf(); }

    UpdateNotices* notices = nullptr;
    RemoteUpdateChecker* checker = nullptr;
    float savedRemote = 0;
};

TEST_F(UpdateNoticesTest, TheUpdatePopupOpensAtTheFirstAndFifteenthCheckThenForANewerVersion) {
    Versions("1.19", 1.2f);  // read as decimal numbers, 1.19 is below 1.2
    checker->RemoteVersion = true;
    // Check 1 opens the popup, checks 2 to 14 only keep the badge up, check 15 opens it again and
    // stores the key, and checks 16 to 20 stay quiet.
    for (int check = 1; check <= 20; ++check) {
        const bool opens = CheckOpensUpdate();
        EXPECT_EQ(opens, check == 1 || check == 15) << "check " << check;
        EXPECT_TRUE(notices->NotificationIcon->ActiveSelf()) << "check " << check;
        EXPECT_EQ(notices->NotificationText->GetText(), "1");
        // The key appears at the fifteenth check and not at the first opening, so its absence does
        // not mean the popup was never shown.
        EXPECT_EQ(PlayerPrefs::HasKey(UpdateNotices::kShowUpdatePopupKey), check >= 15) << "check " << check;
    }
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(UpdateNotices::kShowUpdatePopupKey), 1.2f);
    // 1.3 is above the stored 1.2, so the popup opens at the very next check without another count
    // to fifteen, and the check after that leaves it closed.
    NewRemoteServices::REMOTE_VERSION = 1.3f;
    EXPECT_TRUE(CheckOpensUpdate());
    EXPECT_FALSE(CheckOpensUpdate());
}

TEST_F(UpdateNoticesTest, VersionsCompareAsDecimalNumbers) {
    struct Case {
        const char* app;
        float remote;
        bool badge;
    };
    // As decimals 1.9 is above 1.19 and 1.20 equals 1.2, so neither asks for an update. "1.2.3"
    // and "beta" are not decimal numbers and give no badge even against 2.0.
    // VersionNumber::Compare orders by parts instead and would put 1.19 above 1.2.
    constexpr Case kCases[] = {
        {"1.19", 1.2f, true},  {"1.2", 1.19f, false},  {"1.9", 1.19f, false}, {"1.2", 1.2f, false},
        {"1.20", 1.2f, false}, {"1.2.3", 2.0f, false}, {"beta", 2.0f, false},
    };
    checker->RemoteVersion = true;
    for (const Case& c : kCases) {
        Versions(c.app, c.remote);
        // Clearing the store and hiding the icon keeps one row from deciding the next: an icon
        // that is active afterwards was switched on by this row's check.
        PlayerPrefs::DeleteAll();
        notices->NotificationIcon->SetActive(false);
        EXPECT_EQ(CheckOpensUpdate(), c.badge) << c.app << " against " << c.remote;
        EXPECT_EQ(notices->NotificationIcon->ActiveSelf(), c.badge) << c.app << " against " << c.remote;
    }
}

TEST_F(UpdateNoticesTest, EachPopupIsSeenAtItsFirstOpeningOfAMenuVisit) {
    // An active object can still be transparent or refuse input, so the panel counts as seen only
    // with a canvas group at full alpha that is interactable.
    auto seen = [](UIPanel* panel) {
        const auto* group = panel->GetCanvasGroup();
        return panel->GetGameObject()->ActiveSelf() && group && group->Alpha() == 1.0f && group->Interactable();
    };
    Versions("1.19", 1.2f);
    checker->RemoteVersion = true;
    // Called directly, because CheckOpensUpdate would first hide the popup and this case is about
    // its untouched first opening.
    notices->CheckNotificationCondition();
    Step(30);
    EXPECT_TRUE(seen(notices->appUpdate.Get())) << "the update popup";
    Step(30);
    EXPECT_TRUE(seen(notices->appUpdate.Get())) << "and it stays";

    // New notices give the content popup a first opening of its own. Equal versions then rule out
    // the update popup and meet the content popup's version condition.
    MakeNotices();
    Versions("1.2", 1.2f);
    PlayerPrefs::SetInt(UpdateNotices::kPostersSeenKey, 2);
    UISceneLoader::Instance()->PreviousSceneName = "Splash";
    notices->CheckNotificationCondition();
    Step(30);
    EXPECT_TRUE(seen(notices->contentUpdate.Get())) << "the new-content popup";
    EXPECT_TRUE(PlayerPrefs::HasKey(UpdateNotices::kShowContentPopupKey));
}

TEST_F(UpdateNoticesTest, AMenuWithoutTheNewContentPopupRecordsNoVersion) {
    Versions("1.2", 1.2f);
    PlayerPrefs::SetInt(UpdateNotices::kPostersSeenKey, 2);
    UISceneLoader::Instance()->PreviousSceneName = "Splash";
    // The set-up matches the one that stores the key in the case above, apart from this null. The
    // check has to get past the missing popup and must not store the version, because a stored
    // version keeps the popup from opening later.
    notices->contentUpdate = nullptr;
    notices->CheckNotificationCondition();
    Step(30);
    EXPECT_FALSE(PlayerPrefs::HasKey(UpdateNotices::kShowContentPopupKey));
}

TEST_F(UpdateNoticesTest, TheUpdateTextShowsItsEscapes) {
    Versions("1.0", 1.1f);
    checker->RemoteVersion = true;
    NewRemoteServices::UPDATE_CONTENT_TEXT = R"(New games!\nUpdate now. \u12)";
    ASSERT_TRUE(CheckOpensUpdate());
    EXPECT_EQ(notices->UpdateContentText->GetText(), "New games!\nUpdate now. \\u12");
    // The destructor does not reset this text, so the case puts the default back itself.
    NewRemoteServices::UPDATE_CONTENT_TEXT = NewRemoteServices::kDefaultUpdateContentText;
}

TEST_F(UpdateNoticesTest, TheContentPopupNeedsEveryCondition) {
    struct Case {
        const char* name;
        const char* app;
        bool enabled, allowed, recorded;
        const char* previous;
        bool alreadyShown, opens;
    };
    // The first row meets the conditions and opens; the others change one thing each and must stay
    // shut. With "beta" there is no version to compare, which counts as no match.
    constexpr Case kCases[] = {
        {"all hold", "1.2", true, true, false, "Splash", false, true},
        {"versions differ", "1.19", true, true, false, "Splash", false, false},
        {"remote switch off", "1.2", false, true, false, "Splash", false, false},
        {"scene switch off", "1.2", true, false, false, "Splash", false, false},
        {"recorded", "1.2", true, true, true, "Splash", false, false},
        {"back from a game", "1.2", true, true, false, "BalloonPop", false, false},
        {"another popup", "1.2", true, true, false, "Splash", true, false},
        {"no version", "beta", true, true, false, "Splash", false, false},
    };
    for (const auto& c : kCases) {
        Versions(c.app, 1.2f);
        NewRemoteServices::ENABLE_CONTENT_UPDATE_POPUP = c.enabled;
        notices->isContentUpdatePopUpActivate = c.allowed;
        // The recorded row stores the same 1.2 that the remote reports; the other rows remove the
        // key, since a row that opened may have stored it.
        if (c.recorded)
            PlayerPrefs::SetFloat(UpdateNotices::kShowContentPopupKey, 1.2f);
        else
            PlayerPrefs::DeleteKey(UpdateNotices::kShowContentPopupKey);
        UISceneLoader::Instance()->PreviousSceneName = c.previous;
        // Set again for each row because an opening turns the flag on, and a leftover true would
        // block the rows after it.
        MerrowinGameConstants::isPOPUPSHOWN = c.alreadyShown;
        notices->contentUpdate->GetGameObject()->SetActive(false);
        notices->CheckNotificationCondition();
        // No Step in between: the popup has to be active by the time the check returns.
        EXPECT_EQ(ContentShown(), c.opens) << c.name;
        // An opening raises the flag, a refused one leaves it as it was: false for "recorded",
        // still true for "another popup".
        EXPECT_EQ(MerrowinGameConstants::isPOPUPSHOWN, c.opens || c.alreadyShown) << c.name;
    }
}

TEST_F(UpdateNoticesTest, TheFirstLaunchAdvertisesBalloonPopWithoutRecording) {
    struct Case {
        int postersSeen;
        const char* text;
        bool recorded;
        const char* scene;
    };
    // With one poster seen the advert offers Balloon Pop and stores nothing, so the key stays free
    // for the later advert. With two it offers Classify, stores the key and leads to the Quiz
    // scene.
    for (const auto& c : {Case{1, "Balloon Pop", false, "BalloonPop"}, Case{2, "Classify", true, "Quiz"}}) {
        MakeNotices();
        PlayerPrefs::DeleteKey(UpdateNotices::kShowContentPopupKey);
        PlayerPrefs::SetInt(UpdateNotices::kPostersSeenKey, c.postersSeen);
        // Opens the advert by its click handler, so the conditions of CheckNotificationCondition
        // need no set-up here.
        notices->OnContentClickOpen();
        Step(2);
        auto* advert = notices->contentUpdate->GetGameObject()->GetComponent<ContentUpdateFunctionality>();
        EXPECT_EQ(advert->ActivityText->GetText(), c.text);
        EXPECT_EQ(PlayerPrefs::HasKey(UpdateNotices::kShowContentPopupKey), c.recorded) << c.text;
        advert->JumpScene();
        // The jump may take a number of frames, so the test waits for the scene's name instead of
        // stepping a fixed count.
        EXPECT_TRUE(StepUntil([&] { return world.Service<engine::SceneManager>().ActiveSceneName() == c.scene; }))
            << c.scene;
    }
}

}  // namespace
