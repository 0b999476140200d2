/*
 * Registers the juicer's controller as the shared instance and picks celebration effects without
 * repeating the previous one. Both public getters go through Draw with a different first index,
 * and Draw remembers its pick in PrevRandomVal. MovePanel shifts the decorated glasses during the
 * decoration phase if ads are allowed and IsHopscape is set.
 */
#include "arrangement_games/juicer/JuicerGameController.h"

#include "activity_framework/phases/Phase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/audio/MerrowinAudioController.h"

namespace com::Merrowin::juicer {

void JuicerGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
    audioManager = MerrowinAudioController::Instance();
}

void JuicerGameController::OnDestroyChild() {
    // Cleared only while it still points here, so a controller that has registered since keeps its
    // place.
    if (instance.Get() == this) instance = nullptr;
    BaseGameController::OnDestroyChild();
}

void JuicerGameController::Start() {
    BaseGameController::Start();
    newG = engine::GameObject::Find("GameManager");
}

engine::GameObject* JuicerGameController::Draw(int first) {
    const int count = static_cast<int>(Effects.size());
    if (count <= first) {
        engine::Log::Error("JuicerGameController: no celebration effect to pick from");
        return nullptr;
    }
    // With one candidate left there is nothing else to draw: it comes again rather than the draw never ending.
    int pick = first;
    if (count - first > 1) {
        const bool previousIsCandidate = PrevRandomVal >= first && PrevRandomVal < count;
        // Draws from one index fewer and steps over the previous one, which keeps the rest equally
        // likely. With four effects, first 0 and previous 1, the range gives 0 to 2, and 1 and 2
        // become 2 and 3.
        pick = engine::Random::Range(first, previousIsCandidate ? count - 1 : count);
        if (previousIsCandidate && pick >= PrevRandomVal) ++pick;
    }
    PrevRandomVal = pick;
    return Effects[static_cast<std::size_t>(pick)].Get();
}

engine::GameObject* JuicerGameController::GetRandomEffect() { return Draw(0); }

engine::GameObject* JuicerGameController::GetRandomEffectWithoutStarAnimation() { return Draw(1); }

void JuicerGameController::MovePanel() {
    const Core::Phase* phase = currentPhase.Get();
    auto* data = LocalDataManager::Instance();
    // The name is the one the scene gives the decoration phase's root object; renaming it there
    // would stop the glasses from moving.
    if (!phase || phase->GetGameObject()->Name() != "DecorationPhase" || !data || !data->SaveData().IsAdAllowed() ||
        !data->IsHopscape)
        return;
    for (const auto& glass : placeholders) {
        if (glass) glass->GetTransform()->SetLocalPosition({kBannerGlassX, kBannerGlassY, 0});
    }
}

}  // namespace com::Merrowin::juicer
