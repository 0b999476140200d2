/*
 * Checks how long a toast stays up and what ends it: its own time, KillToast or a newer toast,
 * also across a scene load. Toasts are raised through the static TriggerToast, frames are stepped,
 * and the shared instance is read back through its canvas group's alpha and its text. Tests that
 * pin down the moment of hiding look 0.2 s before and 0.2 s after it, so the exact frame doesn't
 * matter.
 */
#include <gtest/gtest.h>

#include "DialogTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/UIToastNotification.h"

namespace {

class UIToastNotificationTest : public testsupport::DialogTest {
public:
    UIToastNotification* Toast() { return UIToastNotification::Instance(); }
    // Any alpha above zero counts, so a half-faded toast is still shown.
    bool Shown() { return Toast()->GetCanvasGroup()->Alpha() > 0; }
    // Steps `seconds` of simulated time.
    void Wait(double seconds) { Step(static_cast<long long>(seconds * 60)); }
};

TEST_F(UIToastNotificationTest, ShowsTheTextAboveTheDialogAndHidesItAfterItsTime) {
    UIToastNotification::TriggerToast("Check Your Connection!", 5.0f);
    EXPECT_TRUE(log.Contains("[toast] Check Your Connection!"));
    EXPECT_EQ(Toast()->GetToastText()->GetText(), "Check Your Connection!");
    EXPECT_EQ(Toast()->GetGameObject()->GetComponent<engine::Canvas>()->SortingOrder(), 1005);
    EXPECT_EQ(Toast()->GetTransform()->Parent()->GetGameObject()->Name(), "ToastContainer");
    Wait(4.8);
    EXPECT_TRUE(Shown());
    Wait(0.4);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Toast()->GetToastText()->GetText(), "");
}

TEST_F(UIToastNotificationTest, WithoutATimeItStaysUntilKilled) {
    UIToastNotification::TriggerToast("Stays", 0.0f);
    Wait(30);
    EXPECT_TRUE(Shown());
    UIToastNotification::KillToast();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Toast()->CurrentText(), "");
}

TEST_F(UIToastNotificationTest, ANewToastCancelsTheEarlierHide) {
    UIToastNotification::TriggerToast("First", 1.0f);
    Wait(0.5);
    // The first toast would end 0.5 s into this one; if its hide were still pending, the toast
    // would be gone before the check at 2.8 s.
    UIToastNotification::TriggerToast("Second", 3.0f);
    Wait(2.8);  // past the first toast's second
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Toast()->CurrentText(), "Second");
    Wait(0.4);
    EXPECT_FALSE(Shown());
}

TEST_F(UIToastNotificationTest, ATimedToastAfterAnEndlessOneHidesOnItsOwnTime) {
    UIToastNotification::TriggerToast("Endless", 0.0f);
    Wait(2);
    UIToastNotification::TriggerToast("Timed", 3.0f);
    Wait(2.8);
    EXPECT_TRUE(Shown());
    Wait(0.4);
    EXPECT_FALSE(Shown());
}

TEST_F(UIToastNotificationTest, TheToastOutlivesSceneLoads) {
    UIToastNotification* toast = Toast();
    UIToastNotification::TriggerToast("Across", 2.0f);
    Enter("Splash");
    EXPECT_EQ(Toast(), toast);
    Wait(2.2);
    EXPECT_FALSE(Shown());
}

}  // namespace
