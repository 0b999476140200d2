/*
 * Exercises the shared popup dialog through its three forms: a message with OK, a question with
 * Yes and No, and a picture with Close. A SetData call fills the dialog and shows it at once, a
 * fade then brings the panel to its active state, and a button hides it at once but runs its
 * action when the closing fade has ended. Tests therefore step kFade frames between showing,
 * pressing and checking the action. The back key takes another path: its handler list runs the
 * action immediately, and the dialog closes only when online.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogTest.h"
#include "engine/art/ArtKit.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main_menu/FerrisWheelController.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {

using engine::PlayerPrefs;

class UIPopupBoxTest : public testsupport::DialogTest {
public:
    // Asks the singleton afresh on each call, and the first call builds the dialog, so a test that
    // changes the template has to do so before calling it.
    UIPopupBox* Dialog() { return UIPopupBox::Instance(); }
    static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    // Which of OK, Yes, No and Close show.
    std::string Buttons() {
        UIPopupBox* d = Dialog();
        // The names come in this fixed order, each followed by a space, so the question form gives
        // "yes no ".
        std::string shown;
        if (Active(d->OKButton)) shown += "ok ";
        if (Active(d->YesButton)) shown += "yes ";
        if (Active(d->NoButton)) shown += "no ";
        if (Active(d->CloseButton)) shown += "close ";
        return shown;
    }
    engine::SpritePtr Picture() {
        engine::ShapeStyle shape;
        return engine::ArtKit::Current().Shape(shape, "Notice");
    }

    std::vector<std::string> calls;
};

TEST_F(UIPopupBoxTest, IsMadeOnceFromItsTemplateUnderAKeptContainerAboveTheLoaders) {
    UIPopupBox* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog, Dialog());
    EXPECT_TRUE(UIPopupBox::isSpawnedAlready);
    EXPECT_EQ(dialog->GetGameObject()->Name(), "UIPopupBox");
    EXPECT_EQ(dialog->GetTransform()->Parent()->GetGameObject()->Name(), "PopUpContainer");
    EXPECT_EQ(dialog->GetGameObject()->GetComponent<engine::Canvas>()->SortingOrder(), 1001);
    Step(testsupport::DialogTest::kFade);
    EXPECT_FALSE(dialog->IsShown());  // the template keeps it hidden until asked
    Enter("Splash");
    EXPECT_EQ(Dialog(), dialog);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<UIPopupBox>(true).size(), 1u);
}

TEST_F(UIPopupBoxTest, ASecondDialogPlacedInASceneDestroysItself) {
    UIPopupBox* dialog = Dialog();
    // Built past Instance(), as a scene would place one. The pointer is not used after the step,
    // when the object has gone.
    engine::GameObject* copy = PopUpBoxTemplate::Build(nullptr);
    EXPECT_TRUE(log.Contains("Deleting duplicate"));
    Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<UIPopupBox>(true).size(), 1u);
    EXPECT_EQ(Dialog(), dialog);
    (void)copy;
}

TEST_F(UIPopupBoxTest, TheOkFormShowsTheTextAndOnlyOk) {
    Dialog()->SetDataOk("No Internet Connection!!!", EDialogBoxSizes::Small_Portait, nullptr);
    EXPECT_TRUE(Dialog()->IsShown());
    EXPECT_EQ(Dialog()->Description->GetText(), "No Internet Connection!!!");
    EXPECT_EQ(Buttons(), "ok ");
    EXPECT_TRUE(Dialog()->Description->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Dialog()->ImageAnnouncement->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains("[dialog] No Internet Connection!!!"));
    EXPECT_TRUE(log.Contains("The popup Debug log2"));
    Step(kFade);
    EXPECT_TRUE(Dialog()->IsPanelActive);
}

TEST_F(UIPopupBoxTest, OkHidesAtOnceAndRunsTheActionAfterTheFadeThenMarksTheFirstOk) {
    int ran = 0;
    Dialog()->SetDataOk("Retry?", EDialogBoxSizes::Medium_Landscape, [&] { ++ran; });
    Step(kFade);
    Dialog()->OnOk();
    EXPECT_FALSE(Dialog()->IsShown());
    EXPECT_FLOAT_EQ(Dialog()->GetCanvasGroup()->Alpha(), 0.0f);
    // Five steps are about 0.08 s of the 0.2 s fade, so the dialog is already invisible while the
    // action and the first-OK mark still wait.
    Step(5);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(UIPopupBox::kFirstTimeInternetFalseKey));
    Step(kFade);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(PlayerPrefs::GetString(UIPopupBox::kFirstTimeInternetFalseKey), "True");
    EXPECT_TRUE(Dialog()->CallBackOnPanelDeactivate.Empty());
}

TEST_F(UIPopupBoxTest, OkWithoutAnActionStillClosesAndKeepsAnEarlierFirstOkMark) {
    // Differs from the "True" that the first OK writes, so an overwrite would show.
    PlayerPrefs::SetString(UIPopupBox::kFirstTimeInternetFalseKey, "false");
    Dialog()->SetDataOk("Hello", EDialogBoxSizes::Medium_Landscape, nullptr);
    Step(kFade);
    Dialog()->OnOk();
    Step(kFade);
    EXPECT_FALSE(Dialog()->IsShown());
    EXPECT_EQ(PlayerPrefs::GetString(UIPopupBox::kFirstTimeInternetFalseKey), "false");
}

TEST_F(UIPopupBoxTest, TheYesNoFormRunsOnlyTheChosenAction) {
    struct Case {
        void (UIPopupBox::*press)();
        const char* expected;
    };
    for (const Case& c : {Case{&UIPopupBox::OnYes, "yes"}, Case{&UIPopupBox::OnNo, "no"}}) {
        calls.clear();
        Dialog()->SetDataYesNo(
            "Leave?", EDialogBoxSizes::Medium_Landscape, [&] { calls.push_back("yes"); },
            [&] { calls.push_back("no"); });
        EXPECT_EQ(Buttons(), "yes no ");
        Step(kFade);
        (Dialog()->*c.press)();
        Step(kFade);
        EXPECT_EQ(calls, (std::vector<std::string>{c.expected}));
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(UIPopupBox::kFirstTimeInternetFalseKey));
}

TEST_F(UIPopupBoxTest, ThePictureFormShowsThePictureAndClose) {
    int closed = 0;
    Dialog()->SetDataImageAnnouncement(Picture(), EDialogBoxSizes::Large_Landscape, [&] { ++closed; });
    EXPECT_EQ(Buttons(), "close ");
    EXPECT_TRUE(Dialog()->ImageAnnouncement->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Dialog()->Description->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Dialog()->ImageAnnouncement->GetSprite(), Picture());
    Step(kFade);
    Dialog()->OnClose();
    Step(kFade);
    EXPECT_EQ(closed, 1);
}

TEST_F(UIPopupBoxTest, ThePictureFormWithoutAPictureLeavesTheDialogAsItWas) {
    int ok = 0;
    Dialog()->SetDataOk("Kept", EDialogBoxSizes::Medium_Landscape, [&] { ++ok; });
    // The call is dropped whole: had it gone through, its empty action would have replaced the one
    // that counts, and OK would leave the count at 0.
    Dialog()->SetDataImageAnnouncement(nullptr, EDialogBoxSizes::Medium_Landscape, [] {});
    EXPECT_EQ(Buttons(), "ok ");
    EXPECT_EQ(Dialog()->Text(), "Kept");
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
    Step(kFade);
    Dialog()->OnOk();
    Step(kFade);
    EXPECT_EQ(ok, 1);
}

TEST_F(UIPopupBoxTest, TheBackKeyRunsTheActionAndClosesTheDialogOnlyOnline) {
    struct Case {
        bool online;
        bool staysShown;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SetOnline(c.online);
        int ran = 0;
        Dialog()->SetDataOk("Offline", EDialogBoxSizes::Medium_Landscape, [&] { ++ran; });
        Step(kFade);
        PressBackKey();
        EXPECT_EQ(ran, 1) << "online " << c.online;  // the back-key list runs it at once
        EXPECT_EQ(Dialog()->IsShown(), c.staysShown) << "online " << c.online;
        EXPECT_EQ(log.Contains("On Splash Close"), c.online);
        Step(kFade);
        // Closing by the key runs no OK step: the action once, and no first-OK mark.
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(PlayerPrefs::HasKey(UIPopupBox::kFirstTimeInternetFalseKey));
        // Offline the dialog is still up and holds its back-key entry, so it is closed by hand
        // before the list is checked.
        if (c.staysShown) Dialog()->DeactivatePanel(true);
        EXPECT_TRUE(HardwareInputManager::OnBack.Empty());
        // Otherwise the online pass's "On Splash Close" would still be found in the offline pass.
        log.Clear();
    }
}

TEST_F(UIPopupBoxTest, TheBackKeyDoesNotCloseTheDialogBeforeItsControlsAreOn) {
    // Online, so the connection cannot be what keeps the dialog open; the key is pressed before
    // the opening fade has ended.
    SetOnline(true);
    Dialog()->SetDataYesNo("Leave?", EDialogBoxSizes::Medium_Landscape, nullptr, nullptr);
    PressBackKey();
    EXPECT_TRUE(Dialog()->IsShown());
}

TEST_F(UIPopupBoxTest, ASecondDialogReplacesTheFirstOnesBackKeyAction) {
    calls.clear();
    Dialog()->SetDataOk("First", EDialogBoxSizes::Medium_Landscape, [&] { calls.push_back("first"); });
    Dialog()->SetDataYesNo(
        "Second", EDialogBoxSizes::Medium_Landscape, [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); });
    // One entry, not two: the question form swapped the first dialog's action for its own No
    // action, which is what the key runs.
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
    SetOnline(false);
    Step(kFade);
    PressBackKey();
    EXPECT_EQ(calls, (std::vector<std::string>{"no"}));
    // The key left the dialog up offline, so No closes it. That runs the action once more after
    // the fade, which is why the list is cleared before the last press.
    Dialog()->OnNo();
    Step(kFade);
    EXPECT_TRUE(HardwareInputManager::OnBack.Empty());
    calls.clear();
    PressBackKey();
    EXPECT_TRUE(calls.empty());
}

TEST_F(UIPopupBoxTest, NewDataRightAfterAButtonDropsThatButtonsPendingAction) {
    calls.clear();
    Dialog()->SetDataOk("First", EDialogBoxSizes::Medium_Landscape, [&] { calls.push_back("first"); });
    Step(kFade);
    Dialog()->OnOk();
    // Three steps are 0.05 s, well inside the closing fade, so the first action is still pending
    // when the new data arrives.
    Step(3);
    Dialog()->SetDataOk("Second", EDialogBoxSizes::Medium_Landscape, [&] { calls.push_back("second"); });
    Step(kFade);
    EXPECT_TRUE(Dialog()->IsShown());
    Dialog()->OnOk();
    Step(kFade);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(UIPopupBoxTest, AnActionThatShowsTheDialogAgainFindsItClosed) {
    int retries = 0;
    // Named so that it can hand itself to the next dialog; the count keeps a second run from
    // showing the dialog again.
    std::function<void()> retry = [&] {
        ++retries;
        if (retries < 2) Dialog()->SetDataOk("Again", EDialogBoxSizes::Medium_Landscape, retry);
    };
    Dialog()->SetDataOk("Once", EDialogBoxSizes::Medium_Landscape, retry);
    Step(kFade);
    Dialog()->OnOk();
    Step(kFade);
    EXPECT_EQ(retries, 1);
    // The closing has to be finished before the action runs; otherwise its remaining steps would
    // take down the dialog that the action has just shown.
    EXPECT_TRUE(Dialog()->IsShown());
    EXPECT_EQ(Dialog()->Text(), "Again");
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
}

// Reached without captures: the action under test must not read its own closure once it may be gone.
std::weak_ptr<int> actionState;
bool actionStateKept = false;

TEST_F(UIPopupBoxTest, AnActionThatGivesTheDialogNewDataKeepsItsOwnStateUntilItReturns) {
    auto state = std::make_shared<int>(1);
    actionState = state;
    actionStateKept = false;
    Dialog()->SetDataOk("Offline", EDialogBoxSizes::Medium_Landscape, [state] {
        // Replaces the action that is running at this moment. The dialog must keep the old one
        // alive until it returns, or the captured state would be gone by the next statement.
        UIPopupBox::Instance()->SetDataOk("Still offline", EDialogBoxSizes::Medium_Landscape, nullptr);
        actionStateKept = !actionState.expired();
    });
    // Leaves the reference inside the action as the one that keeps the state alive.
    state.reset();
    Step(kFade);
    Dialog()->OnOk();
    Step(kFade);
    EXPECT_TRUE(actionStateKept);
    EXPECT_TRUE(actionState.expired());  // and nothing holds it afterwards
    EXPECT_EQ(Dialog()->Text(), "Still offline");
}

class UIPopupBoxWheelTest : public UIPopupBoxTest {
public:
    void MakeWheel() {
        engine::GameObject* object = engine::GameObject::Create("FerrisWheelController");
        object->AddComponent<FerrisWheelController>();
        HardwareInputManager::OnBack.Set(FerrisWheelController::instance.Get(), &FerrisWheelController::OnBack);
    }
};

TEST_F(UIPopupBoxWheelTest, OutsideSplashTheDialogTakesTheWheelsBackHandlerOff) {
    MakeWheel();
    ASSERT_EQ(HardwareInputManager::OnBack.Count(), 1u);
    Dialog()->SetDataOk("Hi", EDialogBoxSizes::Medium_Landscape, nullptr);
    // With no action the dialog adds no entry of its own, so an empty list means that the wheel's
    // was taken off.
    EXPECT_TRUE(HardwareInputManager::OnBack.Empty());
}

TEST_F(UIPopupBoxWheelTest, InSplashTheDialogLeavesTheWheelAlone) {
    Enter("Splash");
    // Made after entering the scene, since loading it would take the wheel's object away.
    MakeWheel();
    Dialog()->SetDataOk("Hi", EDialogBoxSizes::Medium_Landscape, nullptr);
    Step(kFade);
    Dialog()->OnOk();
    Step(kFade);
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
}

TEST_F(UIPopupBoxTest, TextAndImagePropertiesFallBackToWhite) {
    UIPopupBox* dialog = Dialog();
    dialog->SetTextProperties(engine::TextAnchor::UpperLeft, engine::Text::FontStyle::Bold, engine::Color::Red());
    EXPECT_EQ(dialog->Description->Alignment(), engine::TextAnchor::UpperLeft);
    EXPECT_EQ(dialog->Description->GetColor(), engine::Color::Red());
    // New data puts alignment, style and colour back, so settings from an earlier use do not carry
    // over.
    dialog->SetDataOk("Reset", EDialogBoxSizes::Medium_Landscape, nullptr);
    EXPECT_EQ(dialog->Description->Alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(dialog->Description->GetFontStyle(), engine::Text::FontStyle::Normal);
    EXPECT_EQ(dialog->Description->GetColor(), engine::Color::White());

    dialog->ImageAnnouncement->SetColor(engine::Color::Red());
    dialog->SetImageProperties(Picture());
    EXPECT_TRUE(dialog->ImageAnnouncement->GetGameObject()->ActiveSelf());
    // Forty steps are about 0.67 s, enough for the colour to finish changing over 0.5 s.
    Step(40);  // 0.5 s
    EXPECT_EQ(dialog->ImageAnnouncement->GetColor(), engine::Color::White());
}

TEST_F(UIPopupBoxTest, WithoutItsTemplateTheDialogIsMadeBareWithOneLogLine) {
    // The fixture registered the template, and it has to go before the first Dialog() call, which
    // builds the dialog.
    engine::TemplateRegistry::Unregister(PopUpBoxTemplate::kPath);
    UIPopupBox* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(log.Contains("PopUpBox"));
    Step(kFade);
    EXPECT_FALSE(dialog->IsShown());
    int ran = 0;
    dialog->SetDataOk("Bare", EDialogBoxSizes::Medium_Landscape, [&] { ++ran; });
    EXPECT_TRUE(log.Contains("[dialog] Bare"));
    Step(kFade);
    // Even a dialog made without the template's parts runs its action after the fade.
    dialog->PressOk();
    Step(kFade);
    EXPECT_EQ(ran, 1);
}

}  // namespace
