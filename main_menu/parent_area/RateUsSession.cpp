/*
 * Counts the qualifying starts and, on the second, asks whether the user likes the app; yes opens
 * the stars panel and no opens the feedback form. While the panel is open it holds two handlers,
 * one on the back key and one on the panel's closing, and ReleaseBackKey drops both together.
 */
#include "main_menu/parent_area/RateUsSession.h"

#include "engine/storage/PlayerPrefs.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/parent_area/FeedbackSystem.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/panels/UIPanel.h"

using engine::PlayerPrefs;

// An interval of 3 accepts launches 3, 6 and 9, and also 0. Testing the interval first keeps a
// zero out of the remainder.
bool RateUsSession::LaunchQualifies(int interval, int launch) { return interval > 0 && launch % interval == 0; }

void RateUsSession::Start() {
    _rateus_session = PlayerPrefs::GetInt(FeedbackSystem::kRateUsSessionKey, kDefaultSessions);
    // Once rated, it leaves before the counter is touched.
    if (PlayerPrefs::GetInt(kIsRatedKey) == 1) return;
    auto* data = LocalDataManager::Instance();
    const int launch = data ? data->SaveData().FeedbackData.GetCurrentAppSession() : 0;
    if (!LaunchQualifies(_rateus_session, launch)) return;
    const int entry = PlayerPrefs::GetInt(kFirstEntryKey) + 1;
    PlayerPrefs::SetInt(kFirstEntryKey, entry);
    // The first qualifying start stores 1 and stays quiet, the second asks, and a third stores 3
    // and is quiet again.
    if (entry == 2) ShowRateUsBox();
}

void RateUsSession::ShowRateUsBox() {
    UIPopupBox* dialog = UIPopupBox::Instance();
    if (!dialog) return;
    const auto* data = LocalDataManager::Instance();
    // The question names the edition that runs.
    const char* question = data && data->IsHopscape ? "Enjoying Merrowin app ?" : "Enjoying Mossy Pip app ?";
    engine::Ref<RateUsSession> self(this);
    dialog->SetDataYesNo(
        question, EDialogBoxSizes::Small_Landscape,
        [self] {
            if (self) self->OnClickRateUsDialog();
        },
        [] {
            if (auto* form = FeedbackSystem::Instance()) form->Initialize();
        });
}

void RateUsSession::OnClickRateUsDialog() {
    UIPanel* panel = RateUsContainer.Get();
    if (!panel) return;
    // The back key closes the panel, as it does when the settings strip opens it.
    ReleaseBackKey();
    engine::Ref<UIPanel> ref(panel);
    engine::Ref<RateUsSession> self(this);
    panel->CheckForVisiblity = true;
    // The keys are kept so that exactly these handlers can be removed later.
    back_ = HardwareInputManager::OnBack.Add([ref] {
        if (ref) ref->DeactivatePanel(false);
    });
    closed_ = panel->OnBecomeInvisible.Add([self] {
        if (self) self->ReleaseBackKey();
    });
    panel->ActivatePanel(false);
    starRock_.Play(RateUsStars, this);
}

void RateUsSession::ReleaseBackKey() {
    // An empty key means nothing is held, so calling this twice is harmless. Both keys are set and
    // cleared together, so one test is enough.
    if (back_ == engine::HandlerKey{}) return;
    HardwareInputManager::OnBack.Remove(back_);
    if (UIPanel* panel = RateUsContainer.Get()) {
        panel->OnBecomeInvisible.Remove(closed_);
        panel->CheckForVisiblity = false;
    }
    back_ = closed_ = {};
}

void RateUsSession::OnDestroy() {
    // The back-key event is static and outlives this component, so its handler must be removed
    // here.
    ReleaseBackKey();
    starRock_.Stop();
}
