#include "main_menu/parent_area/RateUsSession.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/parent_area/FeedbackSystem.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/panels/UIPanel.h"

using engine::PlayerPrefs;

bool RateUsSession::LaunchQualifies(int interval, int launch) { return interval > 0 && launch % interval == 0; }

void RateUsSession::Start() {
    _rateus_session = PlayerPrefs::GetInt(FeedbackSystem::kRateUsSessionKey, kDefaultSessions);
    if (PlayerPrefs::GetInt(kIsRatedKey) == 1) return;
    auto* data = LocalDataManager::Instance();
    const int launch = data ? data->SaveData().FeedbackData.GetCurrentAppSession() : 0;
    if (!LaunchQualifies(_rateus_session, launch)) return;
    const int entry = PlayerPrefs::GetInt(kFirstEntryKey) + 1;
    PlayerPrefs::SetInt(kFirstEntryKey, entry);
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
    if (RateUsContainer) RateUsContainer->ActivatePanel(false);
    engine::SequenceHandle sequence = engine::TweenManager::Current().CreateSequence();
    for (const auto& star : RateUsStars) {
        if (!star) continue;
        for (float angle : {-15.0f, 15.0f})
            sequence.Append(engine::TransformTweens::LocalRotate(star.Get(), {0, 0, angle}, 0.25)
                                .SetLoops(2, engine::LoopType::Yoyo));
    }
    sequence.SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo).SetTarget(this);
}
