/*
 * Serves as the scene's shared hub: the phases, the drag handler and the menu buttons reach it
 * through instance, which is set on waking and cleared on destruction. A good drop calls
 * PlayEffects at once and ShowRandomExpression afterwards, the latter starting a coroutine that
 * waits, shows a face, waits again and hides it. The scene hooks registered here bring in the Done
 * press and the banner move from the framework.
 */
#include "roleplay_games/dress_up/KDGameController.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "activity_framework/SceneHooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "foundation/state/LocalDataManager.h"
#include "roleplay_games/dress_up/DressUpTable.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/paging/ScrollButtonHandler.h"
#include "ui/scenery/MoveGameObjectsForAds.h"

namespace com::Merrowin::Core {

void KDGameController::RegisterSceneHooks() {
    // The hooks look instance up when they are called instead of capturing a controller, so they
    // do nothing while none is awake.
    SceneHooks::For(kSceneName).donePressed = [] {
        if (KDGameController* dressing = instance.Get()) dressing->DisableAllEffects();
    };
    // The one scene whose layout makes room for the banner.
    MoveGameObjectsForAds::RegisterMove(kSceneName, [] {
        if (KDGameController* dressing = instance.Get()) dressing->MovePanel();
    });
}

void KDGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
    audioManager = MerrowinAudioController::Instance();
}

void KDGameController::OnDestroyChild() {
    // A newer controller may have taken the slot already; clearing it without this test would drop
    // the live one.
    if (instance.Get() == this) instance = nullptr;
    BaseGameController::OnDestroyChild();
}

void KDGameController::MovePanel() {
    Phase* phase = currentPhase.Get();
    if (!phase || phase->GetGameObject()->Name() != kDecorationPhaseName) return;
    LocalDataManager* manager = LocalDataManager::Instance();
    if (!manager || !manager->SaveData().IsAdAllowed() || !manager->IsHopscape) return;
    for (std::size_t i = 0; i < std::size(kBannerRoom); ++i) {
        // A short list or an empty slot is logged and skipped, so the other kid still moves.
        engine::GameObject* kid = i < placeholders.size() ? placeholders[i].Get() : nullptr;
        if (!kid) {
            engine::Log::Error("KDGameController: placeholder " + std::to_string(i) +
                               " is missing; it cannot make room");
            continue;
        }
        kid->GetTransform()->SetLocalPosition(kBannerRoom[i]);
    }
}

int KDGameController::PickEffect(int count, int previous) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    // One draw over the others: the same spread as drawing again until it differs, without the loop.
    const int drawn = engine::Random::Range(0, count - 1);
    // A previous outside 0 to count - 1 excludes nothing, so the draw then covers the full list.
    const int prev = previous >= 0 && previous < count ? previous : -1;
    if (prev < 0) return engine::Random::Range(0, count);
    // The draw covers count - 1 values, and those from prev up shift by one to step over it: with
    // count 4 and prev 1, draws 0, 1 and 2 give 0, 2 and 3.
    return drawn >= prev ? drawn + 1 : drawn;
}

void KDGameController::PlayEffects() {
    for (const auto& effect : effects) {
        if (effect) effect->SetActive(false);
    }
    const int picked = PickEffect(static_cast<int>(effects.size()), PrevRandomVal);
    if (picked < 0) return;
    PrevRandomVal = picked;
    if (engine::GameObject* effect = effects[static_cast<std::size_t>(picked)].Get()) effect->SetActive(true);
}

void KDGameController::DisableAllEffects() {
    if (finalStarEffect) finalStarEffect->SetActive(false);
    for (const auto& effect : effects) {
        if (effect) effect->SetActive(false);
    }
}

void KDGameController::ShowRandomExpression() {
    if (expressionRunning) StopCoroutine(ExpressionRoutine);
    const std::optional<std::size_t> kid = SelectedIndexIn(ExpressionList.size(), "ExpressionList");
    if (!kid) return;
    expressionRunning = true;
    // The index was checked against ExpressionList above, which is why the routine can use it
    // there without a test.
    ExpressionRoutine = StartCoroutine(ExpressionAfterDrop(static_cast<int>(*kid)));
}

engine::Routine KDGameController::ExpressionAfterDrop(int kid) {
    co_await engine::Wait::Seconds(DressUpTable::kProfile.expressionDelaySeconds);
    const auto& faces = ExpressionList[static_cast<std::size_t>(kid)];
    engine::Image* overlay = static_cast<std::size_t>(kid) < ExpressionSprite.size()
                                 ? ExpressionSprite[static_cast<std::size_t>(kid)].Get()
                                 : nullptr;
    if (!faces.empty()) {
        // One draw picks both the picture and the clip, so clips must follow the order of the
        // faces; it is shared by the kids, and a face without a clip shows silently.
        const auto face = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(faces.size())));
        MerrowinAudioController* audio = MerrowinAudioController::Instance();
        if (engine::AudioSource* source = audioSource.Get();
            source && face < clips.size() && clips[face] && (!audio || audio->IsSound)) {
            source->SetClip(clips[face]);
            source->Play();
        }
        if (overlay) {
            overlay->SetSprite(faces[face]);
            overlay->GetGameObject()->SetActive(true);
        }
    }
    co_await engine::Wait::Seconds(DressUpTable::kProfile.expressionSeconds);
    if (overlay) overlay->GetGameObject()->SetActive(false);
    expressionRunning = false;
}

void KDGameController::ApplyScrollLimit(const std::string& category) {
    ScrollButtonHandler* scroll = scrollButtonHandler.Get();
    if (!scroll || SelectedItemId() != 0) return;
    // A category without a limit leaves MaxValue as it was.
    if (const DressUpTable::ScrollLimit* limit = DressUpTable::BoyScrollLimit(category))
        scroll->MaxValue = limit->maxValue;
}

}  // namespace com::Merrowin::Core
