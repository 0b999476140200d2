#pragma once

#include <set>
#include <string>
#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace com::Merrowin::InventoryMapper {
class InventoryLoader;
}

// The bakery's controller ("BakeryMain"). So far what the framework's drops call: the cream tints and
// the sticker and ribbon sizes, the bowl count, the decoration check and the celebration effects.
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
    // Ingredients counted into the bowl so far.
    std::vector<std::string> bowlContents;

    static engine::Color ChangeColorForCream(const std::string& creamName);
    static engine::Vector3 ChangeSizeForBowAndSticker(const engine::GameObject* target, const std::string& itemName);
    void CheckBowlIsFull(engine::GameObject* ingredient);
    void CheckForDecorationComplete(const std::string& categoryName);
    // A random effect, never the one returned last (a list of one returns it); none, with one log line,
    // from an empty list.
    engine::GameObject* GetRandomEffect();

protected:
    void AwakeChild() override {
        BaseGameController::AwakeChild();
        instance = this;
    }
    void OnDestroyChild() override { instance = nullptr; }

private:
    std::set<std::string> decoratedCategories_;
    int lastEffect_ = -1;
};
