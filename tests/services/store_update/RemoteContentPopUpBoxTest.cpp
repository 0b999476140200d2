/*
 * Checks the popup that shows a content notice: what it displays, how the back key closes it, and
 * what closing sets off. Closing hides it and, if the checker's notice was active, has the notice
 * judged again and the menu badge updated. The tests write the last seen index themselves where a
 * finished picture download would have done so.
 */
#include "services/store_update/RemoteContentPopUpBox.h"

#include <gtest/gtest.h>

#include "StoreUpdateFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/store_update/RemoteContentChecker.h"
#include "ui/back_key/HardwareInputManager.h"

namespace {

using engine::PlayerPrefs;

class RemoteContentPopUpBoxTest : public testsupport::StoreUpdateFixture {
public:
    RemoteContentPopUpBox* MakePopup() {
        // Created inactive, so the group, the picture and the text are in place before the popup
        // component starts; activating it comes last.
        engine::GameObject* object = engine::RectTransform::CreateObject("RemoteContentPopUpBox", nullptr, false);
        object->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);  // placed hidden
        auto* popup = object->AddComponent<RemoteContentPopUpBox>();
        popup->mainImage =
            engine::RectTransform::CreateObject("Picture", object->GetTransform())->AddComponent<engine::RawImage>();
        popup->text = engine::RectTransform::CreateObject("Text", object->GetTransform())->AddComponent<engine::Text>();
        object->SetActive(true);
        return popup;
    }
    static const engine::CanvasGroup* Group(RemoteContentPopUpBox* popup) {
        return popup->GetComponent<engine::CanvasGroup>();
    }
    // A checker that has decided on the announced index with the given last seen index.
    RemoteContentChecker* MakeChecker(int seen, int announced) {
        // Index and notice are written before the checker is placed, since it decides as it
        // starts.
        PlayerPrefs::SetInt(RemoteContentChecker::kActivityIndexKey, seen);
        NewRemoteServices::NEW_CONTENT_DATA = std::to_string(announced) + "|https://cdn.test/new.png|05:00:00";
        return Place<RemoteContentChecker>("RemoteContentChecker");
    }
};

TEST_F(RemoteContentPopUpBoxTest, SetDataShowsThePictureAndTheTimeLeftAndTakesTheBackKey) {
    RemoteContentPopUpBox* popup = MakePopup();
    EXPECT_FALSE(popup->IsShown());
    const auto picture = engine::Texture::Create(8, 8, "new");
    popup->SetData(picture, "05:00:00");
    popup->SetData(picture, "05:00:00");  // twice still closes with one press
    EXPECT_EQ(popup->mainImage->GetTexture(), picture);
    EXPECT_EQ(popup->text->GetText(), "New content will added soon. Time left for the new content :- 05:00:00");
    const engine::CanvasGroup* group = Group(popup);
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_TRUE(group->Interactable());
    // The second SetData must not register another handler, or one press of the key would leave
    // one behind.
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);

    PressBackKey();
    EXPECT_FALSE(popup->IsShown());
    // The group can still be read here because closing hides the popup and does not destroy it.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(group->Interactable());
    EXPECT_TRUE(HardwareInputManager::OnBack.Empty());
}

TEST_F(RemoteContentPopUpBoxTest, ClosingReDecidesTheNoticeAndRefreshesTheMenuBadge) {
    struct Case {
        const char* what;
        int seenAfterOpening;  // "activityIndex" when the popup closes
        bool activeAfter;
    };
    // The notice announces index 4, first seen with nothing seen before.
    const Case kCases[] = {
        {"the picture arrived and the content counts as seen", 5, false},
        {"the content was never marked as seen", 0, true},
    };
    RemoteContentChecker* checker = MakeChecker(0, 4);
    FerrisWheelController* wheel = MakeWheel();
    RemoteContentPopUpBox* popup = MakePopup();
    Step();
    for (const auto& c : kCases) {
        PlayerPrefs::SetInt(RemoteContentChecker::kActivityIndexKey, 0);
        checker->RemoteContentActive = false;
        checker->DownloadAndLoadContent();
        ASSERT_TRUE(checker->RemoteContentActive) << c.what;
        // Clears what the previous round left, so the badge read below comes from this closing
        // alone.
        wheel->NotificaitonCount = 0;
        wheel->NotificationText->SetText("");
        // A missing picture is accepted; the popup still opens and can be closed.
        popup->SetData(nullptr, checker->contentTime);

        // Changed while the popup is open, as opening a notice does once its picture has arrived.
        PlayerPrefs::SetInt(RemoteContentChecker::kActivityIndexKey, c.seenAfterOpening);
        popup->Close();
        EXPECT_FALSE(popup->IsShown()) << c.what;
        EXPECT_EQ(checker->RemoteContentActive, c.activeAfter) << c.what;
        EXPECT_EQ(wheel->NotificaitonCount, c.activeAfter ? 1 : 0) << c.what;
        EXPECT_EQ(wheel->NotificationText->GetText(), c.activeAfter ? "1" : "") << c.what;
    }
}

TEST_F(RemoteContentPopUpBoxTest, ClosingWithoutAnActiveNoticeChangesNothingElse) {
    // 3 and 4 are neighbours, so the checker starts without an active notice.
    RemoteContentChecker* checker = MakeChecker(3, 4);
    ASSERT_FALSE(checker->RemoteContentActive);
    RemoteContentPopUpBox* popup = MakePopup();
    popup->SetData(nullptr, "05:00:00");
    NewRemoteServices::NEW_CONTENT_DATA = "9|https://cdn.test/new.png|05:00:00";  // would count as new
    popup->Close();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(checker->RemoteContentActive) << "not re-decided";
    // A new decision would have read the changed notice and put 9 here.
    EXPECT_EQ(checker->RemoteActivityIndx_Content, 4);
}

}  // namespace
