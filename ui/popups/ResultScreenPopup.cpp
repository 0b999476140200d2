/*
 * Runs the end of a round as a chain of callbacks: collect, finish stars, interstitial, then a
 * reload of the active scene. The timer set in Start and a tap on the button both lead to
 * OnClickCollectDone. If the finish panel or the ad handler is absent, its step is skipped by
 * calling the next one directly, so the chain still goes on to ResetGame. SetStars stands apart
 * from this chain and plays the star animation in its own coroutine.
 */
#include "ui/popups/ResultScreenPopup.h"

#include <algorithm>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/phases/GameController.h"
#include "engine/core/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/audio/MerrowinAudioController.h"

namespace Merrowin::Game::Popups {

void ResultScreenPopup::Awake() {
    Popup::Awake();
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayRewardSound();
}

void ResultScreenPopup::Start() {
    Popup::Start();
    // The string is the key that both CancelInvoke calls use, so all three must stay the same.
    Invoke("OnClickCollectDone", kAutoCollectSeconds, [this] { OnClickCollectDone(); });
}

// These replace the base's game-back flag on purpose: the result popup leaves the game's back key alone.
void ResultScreenPopup::OnEnable() { ResultPopup = true; }
void ResultScreenPopup::OnDisable() { ResultPopup = false; }

void ResultScreenPopup::OnClick_Collect() {
    // Ignores a second tap during the pulse and a tap that comes after the automatic collect.
    if (collectTapped_ || collectDone_) return;
    collectTapped_ = true;
    // The tap takes over from the automatic collect.
    CancelInvoke("OnClickCollectDone");
    if (!collectButton) {
        OnClickCollectDone();
        return;
    }
    // Two yoyo loops take the button to 1.2 and back at 0.4 s each, so the collect step follows
    // about 0.8 s after the tap.
    pulse_ = engine::TransformTweens::Scale(collectButton->GetTransform(), kCollectPulseScale, kCollectPulseSeconds)
                 .SetEase(engine::Ease::InOutCirc)
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .OnComplete([self = engine::Ref<ResultScreenPopup>(this)] {
                     if (self) self->OnClickCollectDone();
                 });
}

void ResultScreenPopup::OnClickCollectDone() {
    if (collectDone_) return;
    collectDone_ = true;
    CancelInvoke("OnClickCollectDone");
    PlayClickSound();
    // The finish panel and the ad handler receive this callback and may call it after the popup is
    // gone, so it holds a Ref and tests it first.
    auto afterAd = [self = engine::Ref<ResultScreenPopup>(this)] {
        if (self) self->Invoke("ResetGame", kResetDelay, [popup = self.Get()] { popup->ResetGame(); });
    };
    // The celebration first, then the interstitial.
    auto afterFinish = [afterAd] {
        if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) {
            ads->ShowInterstitial(afterAd);
        } else {
            afterAd();
        }
    };
    if (FinishUI* finish = FinishUI::Instance()) {
        finish->ShowFinishStars(afterFinish, false, FinishUI::kMaxStars);
    } else {
        afterFinish();
    }
}

void ResultScreenPopup::ResetGame() {
    if (resetDone_) return;
    resetDone_ = true;
    const std::string scene = ActiveSceneName();
    if (auto* loader = AddressableManager::Instance()) loader->HopscapeLoadScenewithLoader(scene);
    Close();
}

void ResultScreenPopup::ShowCloseButton() {
    if (auto* game = com::Merrowin::Core::GameController::Instance()) game->ActivateNextPhase();
}

// Reports the activity as completed on each call, so call it once per result. The stars are all
// hidden first, which lets the coroutine reveal just the earned ones.
void ResultScreenPopup::SetStars(int number) {
    if (auto* analytics = InGameAnalyticsManager::Instance()) {
        const auto* tracker = ActivityTrackerManager::Instance();
        analytics->AddActivityCompleted(tracker ? tracker->CurrentSubActivity : SubActivities::NONE);
    }
    for (auto& star : stars) {
        if (star) star->SetActive(false);
    }
    StartCoroutine(ShowStarAnim(number));
}

engine::Routine ResultScreenPopup::ShowStarAnim(int number) {
    co_await engine::Wait::Seconds(kStarDelay);
    // Negative numbers are raised to 0 before the cast, which would otherwise turn them into a
    // huge count. With three stars, 5 gives 3 and -1 gives 0.
    const std::size_t count = std::min(stars.size(), static_cast<std::size_t>(std::max(number, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        if (!stars[i]) continue;
        engine::Transform* star = stars[i]->GetTransform();
        // Saved before the scale is zeroed, because it is the size the star must grow back to.
        const auto scale = star->LocalScale();
        stars[i]->SetActive(true);
        star->SetLocalScale({0, 0, 0});
        engine::TransformTweens::Scale(star, scale, kStarGrowSeconds).SetEase(engine::Ease::OutBack);
        // Shorter than the 0.25 s growth, so the next star starts while this one is still
        // settling. An empty slot is skipped without this wait.
        co_await engine::Wait::Seconds(kStarInterval);
    }
}

}  // namespace Merrowin::Game::Popups
