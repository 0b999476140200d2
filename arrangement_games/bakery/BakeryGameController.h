#pragma once

#include <string>
#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
namespace com::Merrowin::InventoryMapper {
class InventoryLoader;
}

// The bakery's controller ("BakeryMain"): the picker, the making, the decorating and the result, and what
// its steps share: the celebration effects, the bowl count, the cream tints and the sticker and ribbon sizes,
// the record of the decorations placed.
class BakeryGameController : public com::Merrowin::Core::BaseGameController {
public:
    static inline engine::Ref<BakeryGameController> instance;
    static constexpr const char* kSceneName = "BakeryMain";
    // The celebration of a placed decoration: the effect's own scale times this, for this long.
    static constexpr float kEffectScale = 50.0f;
    static constexpr double kEffectSeconds = 2.0;

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene.
    engine::Ref<engine::GameObject> decoPhaseShakeObj;
    std::vector<engine::Ref<engine::GameObject>> effects;
    engine::Ref<com::Merrowin::InventoryMapper::InventoryLoader> decorationInventory;
    // Shown while the oven runs.
    engine::Ref<engine::GameObject> ovenOverlay;
    // The oven's countdown: an object with a text child.
    engine::Ref<engine::GameObject> countDownTimerText;
    // The hand pulses on it at the finished bake; hidden when the making ends. May be unset.
    engine::Ref<engine::GameObject> creationDoneButton;

    // Ingredients put into the bowl, in drop order, as objects and as names.
    std::vector<engine::Ref<engine::GameObject>> DiabledTututorialObject;
    std::vector<std::string> bowlContents;
    // Decoration categories placed so far, each once.
    std::vector<std::string> decorations;
    // Ingredients dropped by the running bowl step, and how many it needs.
    int bowlIngredientsCounts = 0;
    int totalBowlIngredientsCounts = 0;

    static engine::Color ChangeColorForCream(const std::string& creamName);
    static engine::Vector3 ChangeSizeForBowAndSticker(const engine::GameObject* target, const std::string& itemName);
    void CheckBowlIsFull(engine::GameObject* ingredient);
    void CheckForDecorationComplete(const std::string& categoryName);
    // A random effect, never the one returned last, and never the first of the list first (a list of one
    // returns it); none, with one log line, from an empty list.
    engine::GameObject* GetRandomEffect();
    // A random effect played where `at` is, removed after kEffectSeconds.
    void PlayPoofEffect(const engine::GameObject* at, float scale = 1.0f);
    // The decoration Done: the cupcake's and cookies' decoration animations stop.
    void DoneClicked();
    // The recipe's running step is over: the making phase's state machine moves on.
    static void MoveToNextStep();
    // The chosen bake's oven, or none.
    static engine::GameObject* CurrentOven();

protected:
    void AwakeChild() override {
        BaseGameController::AwakeChild();
        instance = this;
    }
    void OnDestroyChild() override {
        if (instance.Get() == this) instance = nullptr;
        BaseGameController::OnDestroyChild();
    }

private:
    engine::Routine BowlIntoOven(engine::Ref<engine::GameObject> bowl);
    engine::Routine CheckBowlComplete(int dropNumber);

    int PrevRandomVal = 0;
};
