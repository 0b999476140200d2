/*
 * Checks how the app's version text is weighed against a remotely set number, and what a
 * difference leads to: a flag on the checker, a badge on the main-menu wheel, and a dialog whose
 * yes answer opens the store page. The inputs are the application's version and the static
 * REMOTE_VERSION, set before the checker starts or is asked again. The dialog tests press an
 * answer, step past the fade and only then count the recorded link calls.
 */
#include "services/store_update/RemoteUpdateChecker.h"

#include <gtest/gtest.h>

#include <optional>

#include "StoreUpdateFixture.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {

class RemoteUpdateCheckerTest : public testsupport::StoreUpdateFixture {};

TEST_F(RemoteUpdateCheckerTest, VersionTextsReadAsDecimalNumbers) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The whole text must be a plain decimal: surrounding blanks are accepted, but "1.19.2" must
    // not be read as 1.19 with the rest dropped. Exponents, "nan" and "inf" are refused although
    // the C library's own float parsing takes them.
    const Case kCases[] = {
        {"1.19", 1.19f},        {"1", 1.0f},
        {" 2.5 ", 2.5f},        {"1.20", 1.2f},
        {"", std::nullopt},     {"1.19.2", std::nullopt},
        {"1,19", std::nullopt}, {"v1.19", std::nullopt},
        {"1e3", std::nullopt},  {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& c : kCases) EXPECT_EQ(RemoteUpdateChecker::ReadVersion(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(RemoteUpdateCheckerTest, AnUpdateIsAnnouncedWhenTheVersionsDifferAndBadgedOnlyWhenTheAppIsOlder) {
    struct Case {
        const char* appVersion;
        float remoteVersion;
        bool announced;  // RemoteVersion
        bool badge;      // the main menu's lower-than test too
    };
    // Announcing needs only a difference, the badge needs the app to be lower. Against 1.1 the
    // app's 1.19 differs, so it is announced, but 1.19 < 1.1 is false and no badge shows.
    constexpr Case kCases[] = {
        {"1.19", 1.0f, true, false},  // the built-in remote value: announced, no badge
        {"1.19", 1.19f, false, false}, {"1.19", 1.2f, true, true},
        {"1.19", 1.1f, true, false},   {"1.2", 1.20f, false, false},    // 1.2 and 1.20 are the same number
        {"2", 2.5f, true, true},       {"1.19.2", 5.0f, false, false},  // no number: nothing announced
    };
    RemoteUpdateChecker* checker = Place<RemoteUpdateChecker>("RemoteUpdateChecker");
    FerrisWheelController* wheel = MakeWheel();
    for (const auto& c : kCases) {
        world.Service<engine::Application>().SetVersion(c.appVersion);
        NewRemoteServices::REMOTE_VERSION = c.remoteVersion;
        // One checker serves every row and does not clear this flag itself, so a true from the
        // first row would otherwise spill into the second, where the versions are equal.
        checker->RemoteVersion = false;
        checker->CheckVerAndShowPanel();
        EXPECT_EQ(checker->RemoteVersion, c.announced) << c.appVersion << " / " << c.remoteVersion;
        // The remote number is taken over even in the last row, where the app's version is
        // unreadable and nothing is announced.
        EXPECT_EQ(checker->RemoteUpdateValue, c.remoteVersion) << c.appVersion;

        // Count and icon go back to none so that a badge earned by one row cannot be mistaken for
        // the next row's result.
        wheel->NotificaitonCount = 0;
        wheel->NotificationIcon->SetActive(false);
        wheel->CheckNotificationCondition();
        EXPECT_EQ(wheel->NotificationIcon->ActiveSelf(), c.badge) << c.appVersion << " / " << c.remoteVersion;
        EXPECT_EQ(wheel->NotificaitonCount, c.badge ? 1 : 0) << c.appVersion << " / " << c.remoteVersion;
    }
}

TEST_F(RemoteUpdateCheckerTest, DecidesOnceWhenItStartsKeepsTheFlagAndOutlivesSceneLoads) {
    // Has to precede Place, whose frames run the checker's start: 1.19 against 1.0 differs, so the
    // flag is already true without a direct call.
    NewRemoteServices::REMOTE_VERSION = 1.0f;
    RemoteUpdateChecker* checker = Place<RemoteUpdateChecker>("RemoteUpdateChecker");
    EXPECT_EQ(RemoteUpdateChecker::instance.Get(), checker);
    EXPECT_TRUE(checker->RemoteVersion);
    EXPECT_FLOAT_EQ(checker->CurrentUpdateValue, 1.19f);

    // Now equal to the app's version, so a fresh decision would give false; a flag that stays true
    // shows that it is kept.
    NewRemoteServices::REMOTE_VERSION = 1.19f;
    checker->CheckVerAndShowPanel();
    EXPECT_TRUE(checker->RemoteVersion) << "never set back during the run";

    Enter("Splash");
    EXPECT_EQ(RemoteUpdateChecker::instance.Get(), checker);
    Place<RemoteUpdateChecker>("Later scene's checker");
    Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<RemoteUpdateChecker>().size(), 1u) << "a later one removes itself";
    EXPECT_EQ(RemoteUpdateChecker::instance.Get(), checker);
}

TEST_F(RemoteUpdateCheckerTest, TheUpdateDialogsYesOpensTheAppsStorePageAndNoOnlyCloses) {
    RemoteUpdateChecker* checker = Place<RemoteUpdateChecker>("RemoteUpdateChecker");
    const std::string storePage = std::string("market://details?id=") + kPackageId;
    struct Case {
        const char* answer;
        void (UIPopupBox::*press)();
        bool opened;
    };
    const Case kCases[] = {{"yes", &UIPopupBox::OnYes, true}, {"no", &UIPopupBox::OnNo, false}};
    for (const auto& c : kCases) {
        // The link log carries over from the yes round to the no round, so each round compares
        // with its own starting count: no begins at 1 and must still be at 1 after the fade.
        const auto before = Links().Count("OpenUrl");
        checker->OpenUPdateUi();
        UIPopupBox* dialog = UIPopupBox::Instance();
        ASSERT_TRUE(dialog->IsShown()) << c.answer;
        EXPECT_EQ(dialog->Text(), RemoteUpdateChecker::kUpdateText);
        EXPECT_TRUE(log.Contains(std::string("[dialog] ") + RemoteUpdateChecker::kUpdateText));
        EXPECT_TRUE(dialog->YesButton->ActiveSelf() && dialog->NoButton->ActiveSelf()) << c.answer;
        // Lets the opening fade run out before the answer is pressed.
        Step(kFade);
        (dialog->*c.press)();
        EXPECT_FALSE(dialog->IsShown()) << c.answer;
        EXPECT_EQ(Links().Count("OpenUrl"), before) << c.answer << ": the action waits for the fade";
        Step(kFade);
        EXPECT_EQ(Links().Count("OpenUrl"), before + (c.opened ? 1 : 0)) << c.answer;
        if (c.opened) {
            EXPECT_EQ(Links().Last("OpenUrl")->args["url"], storePage);
        }
        EXPECT_FALSE(dialog->IsShown()) << c.answer;
    }
}

TEST_F(RemoteUpdateCheckerTest, TheBackKeyClosesTheUpdateDialogWithoutOpeningTheStore) {
    RemoteUpdateChecker* checker = Place<RemoteUpdateChecker>("RemoteUpdateChecker");
    checker->OpenUPdateUi();
    Step(kFade);
    PressBackKey();
    Step(kFade);
    EXPECT_FALSE(UIPopupBox::Instance()->IsShown());
    EXPECT_EQ(Links().Count("OpenUrl"), 0u);
}

}  // namespace
