#pragma once

#include <memory>
#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
namespace com::Merrowin::InventoryMapper {
class InventoryLoaderOnItemPlaced;
}

// The pizza-burger-pasta cook ("PBPMain"): the dish picker, the garnishing and the result. Once every
// category is used the dish steams; the burger, the first time, assembles itself before Done shows.
class PBPGameController : public com::Merrowin::Core::BaseGameController, public com::Merrowin::Core::SubMenuRegister {
public:
    static constexpr int kPizza = 0, kBurger = 1, kPasta = 2;
    static constexpr const char* kSceneName = "PBPMain";
    static constexpr const char* kDoneCall = "DelayForDoneButton";

    static inline engine::Ref<PBPGameController> instance;

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene: per dish, in item-id order, the dish being built and the display copied into the
    // result.
    std::vector<engine::Ref<engine::GameObject>> placeholders;
    std::vector<engine::Ref<engine::GameObject>> placeholdersAnim;
    engine::Ref<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced> inventoryLoader;
    engine::Ref<engine::GameObject> PizzaSmokeEffect;
    engine::Ref<engine::GameObject> PastaSmokeEffect;
    std::vector<std::shared_ptr<const engine::Template>> Effects;
    bool BurgerAnimIsPlayed = false;

    void OpenSubMenu() override { Restart(); }
    void ShowResultScreen();
    void PlaySmokeAnimation();
    engine::Routine PlayFoodsAnimation();
    void DelayForDoneButton();
    // A celebration different from the last one when there are two or more; the only one otherwise.
    std::shared_ptr<const engine::Template> GetRandomEffect();
    void DoneClicked();
    // The chosen dish's entry of `placeholders`, or nullptr.
    engine::GameObject* ChosenDish() const;

protected:
    void AwakeChild() override;
    void OnDestroyChild() override;

private:
    int PrevRandomVal = 0;
};
