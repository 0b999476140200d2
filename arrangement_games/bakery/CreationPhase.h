#pragma once

#include <vector>

#include "activity_framework/phases/Phase.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Element;
namespace engine {
class GameObject;
}

namespace com::Merrowin::Core::Example {

class CreationStateController;

// The bakery's making phase: the chosen bake's recipe runs step by step on its ingredient set, the oven's
// countdown, and the finished bake's confetti and decorate popup.
class CreationPhase : public Phase {
public:
    static inline engine::Ref<CreationPhase> Instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> confiteeEffect;
    // One per bake: its ingredients, bowl, trays and oven.
    std::vector<engine::Ref<engine::GameObject>> ingredientArrangements;
    engine::Ref<CreationStateController> creationStateController;

    void StartPhase() override;
    void EndPhase() override;
    void PopulateIngredients(int itemId);
    // The child asked for the tutorial: the ingredients, the hand and the tutorial button again.
    void UpdateBakeryGameStatus();
    // The oven runs: the countdown from ten, then the next step and a clap.
    void OnClick_Microwave(Element* element);
    void OnClick_FinalItem();
    // The number the countdown shows, or -1 while none runs.
    int CountdownShown() const { return shown_; }

protected:
    void Awake() override { Instance = this; }

private:
    void ShowTutorialState();
    engine::Routine Countdown();
    engine::Coroutine countdown_;
    int shown_ = -1;
};

}  // namespace com::Merrowin::Core::Example
