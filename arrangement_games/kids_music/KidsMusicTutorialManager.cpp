/*
 * Runs the guided notes step by step: a refresh resets the count, picks the instrument's keys and
 * schedules the first step, and each step then lights one key and locks the rest. A step does not
 * schedule its successor, so every further one needs its own call to StartNextStep.
 */
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"

#include "arrangement_games/kids_music/CommonKeyButton.h"
#include "arrangement_games/kids_music/CommonMusicButton.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"

namespace com::Merrowin::KidsMusic {

engine::Routine KidsMusicTutorialManager::RefreshDataTutorialData(double holdTime) {
    // A step still waiting from an earlier start would run a second hand on the new keys.
    CancelInvoke("StartNextStep");
    tutorialCount = 0;
    const auto* game = KidsMusicGameController::instance.Get();
    const auto index = game ? game->SelectedIndexIn(tutorialDataList.size(), "the tutorial's instruments")
                            : std::optional<std::size_t>{};
    // Without a controller or an index the key list is empty, and the first step goes straight to
    // the ending.
    tutorialData = index ? tutorialDataList[*index] : KidsMusicTutorialData{};
    co_await engine::Wait::Seconds(holdTime);
    // Tested after the wait because the tutorial can be switched off while the routine is
    // suspended.
    if (!isTutorialOn) co_return;
    Invoke("StartNextStep", kFirstStepDelay, [this] { StartNextStep(); });
}

BaseMusicButton* KidsMusicTutorialManager::ButtonOf(const engine::Ref<engine::Transform>& key) const {
    engine::Transform* t = key.Get();
    if (!t) return nullptr;
    if (tutorialData.type == KidsMusicTutorialData::kKeys) return t->GetGameObject()->GetComponent<CommonKeyButton>();
    return t->GetGameObject()->GetComponent<CommonMusicButton>();
}

void KidsMusicTutorialManager::StartNextStep() {
    ++tutorialCount;
    const auto& keys = tutorialData._keyList;
    // The count has already been raised, so calls 1 to 6 guide a note and call 7 unlocks the keys.
    if (tutorialCount > kGuidedSteps || keys.empty()) {
        for (const auto& key : keys) {
            if (BaseMusicButton* button = ButtonOf(key)) button->SetLocked(false);
        }
        SetTutorialOff();
        return;
    }
    const int k = engine::Random::Range(0, static_cast<int>(keys.size()));
    engine::Transform* lit = keys[static_cast<std::size_t>(k)].Get();
    if (!lit) return;
    const engine::Vector3 at = lit->Position();
    ToggleScale(at, true);
    for (const auto& key : keys) {
        BaseMusicButton* button = ButtonOf(key);
        if (!button) continue;
        const engine::Vector3 d = key->Position() - at;
        // Set on every button, which also frees a key that an earlier step locked.
        button->SetLocked(d.x * d.x + d.y * d.y + d.z * d.z >= kSamePlaceSquared);
    }
}

}  // namespace com::Merrowin::KidsMusic
