/*
 * Fills in the profile badge whenever it is enabled and plays its star animations. A flight is a
 * chain: StartStarAnim stores the completion and calls PushTween, each landing calls
 * tweenFinished, and that either sends the next star or runs the completion. The index i and the
 * stored completion are shared by these steps, so only one flight can run at a time.
 * StartStarAnimAsync is a separate, timed display that uses neither.
 */
#include "main_menu/parent_area/ProfileStarAnimation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/LevelTrackerManager.h"
#include "foundation/progress/PlayerProfileData.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/audio/MerrowinAudioController.h"

// Level 2 with 30 stars gives 30 / 50 = 0.6. The early return also keeps a level of 0 from
// dividing by zero.
float ProfileStarAnimation::StarFill(int level, int stars) {
    if (level < 1) return 0.0f;
    return static_cast<float>(stars) / (static_cast<float>(level) * kStarsPerLevel);
}

void ProfileStarAnimation::OnEnable() {
    if (auto* profile = Kestrelwood::Common::ManagerFactory::Get<PlayerProfileData>()) {
        if (profileName) profileName->SetText(profile->ProfileName());
        if (ProfileImage) {
            if (auto avatar = profile->GetProfileAvatar(profile->ProfileImage())) ProfileImage->SetSprite(avatar);
        }
    }
    LevelTrackerManager* tracker = LevelTrackerManager::Instance();
    // Without a tracker the badge shows level 1 and no stars.
    const int level = tracker ? tracker->GetPlayerLevel() : 1;
    engine::PlayerPrefs::SetEncryptedInt(kShownLevelKey, level);
    const int stars = tracker ? tracker->GetPlayerStar() : 0;
    if (_levelText) _levelText->SetText(std::to_string(level));
    if (_starText) _starText->SetText(std::to_string(stars));
    if (_starFillBar) _starFillBar->SetFillAmount(StarFill(level, stars));
}

void ProfileStarAnimation::StartStarAnim(std::function<void()> onComplete) {
    // Activating comes first: if the badge was off, this runs OnEnable and refreshes the figures
    // before the first star moves.
    GetGameObject()->SetActive(true);
    if (animObj) animObj->SetActive(true);
    set = std::move(onComplete);
    PushTween(i);
}

void ProfileStarAnimation::PushTween(int index) {
    // A flight past the last star (the index is kept between flights) has nothing to fly.
    if (index < 0 || static_cast<std::size_t>(index) >= moveteen.size() || !moveteen[static_cast<std::size_t>(index)]) {
        // An empty slot ends the whole flight here, but the completion still runs, so the caller
        // is not left waiting.
        OnComplete(set);
        return;
    }
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayStarEffect();
    engine::Transform* star = moveteen[static_cast<std::size_t>(index)]->GetTransform();
    // With no target the star stays where it is, and the tween still finishes and carries the
    // chain on.
    const engine::Vector3 target = TargetTween ? TargetTween->GetTransform()->Position() : star->Position();
    engine::Ref<ProfileStarAnimation> self(this);
    engine::TransformTweens::Move(star, target, kFlightSeconds).OnComplete([self] {
        if (self) self->tweenFinished();
    });
    // The delay of 0.1 and the 0.4 of shrinking add up to the flight's 0.5 seconds, so the star
    // reaches half size as it lands.
    engine::TransformTweens::Scale(star, 0.5f, kShrinkSeconds).SetDelay(kShrinkDelay).SetEase(engine::Ease::OutSine);
}

void ProfileStarAnimation::tweenFinished() {
    if (static_cast<std::size_t>(i) < moveteen.size() && moveteen[static_cast<std::size_t>(i)]) {
        if (auto* image = moveteen[static_cast<std::size_t>(i)]->GetComponent<engine::Image>())
            image->SetEnabled(false);
    }
    // With three stars, i goes 0, 1, 2; at 2 the completion runs and i stays at 2.
    if (static_cast<std::size_t>(i) + 1 >= moveteen.size()) {
        OnComplete(set);
        return;
    }
    ++i;
    PushTween(i);
}

void ProfileStarAnimation::StartStarAnimAsync(std::function<void()> onComplete) {
    if (animObj) animObj->SetActive(true);
    engine::Ref<ProfileStarAnimation> self(this);
    // The callback runs last, after the badge is hidden, and not at all if the badge has been
    // destroyed meanwhile.
    Invoke("StarShow", kShowSeconds, [self, onComplete = std::move(onComplete)] {
        if (!self) return;
        if (self->animObj) self->animObj->SetActive(false);
        self->GetGameObject()->SetActive(false);
        if (onComplete) onComplete();
    });
}

void ProfileStarAnimation::OnComplete(const std::function<void()>& action) {
    if (action) action();
}
