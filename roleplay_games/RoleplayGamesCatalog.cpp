#include "roleplay_games/RoleplayGamesCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhoneScene.h"
#include "roleplay_games/dress_up/DressUpScene.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonScene.h"
#include "roleplay_games/pet_salon/PetSaloonGameController.h"

// The baby phone and the kids salon are built; the other games open the placeholder screen until their own builders are
// added here. Their hooks are registered already, so the framework reaches the game objects a scene carries.
void RoleplayGamesCatalog::Register() {
    engine::SceneRegistry::Register(BabyPhoneScene::kName, &BabyPhoneScene::Build);
    engine::SceneRegistry::Register(DressUpScene::kName, &DressUpScene::Build);
    engine::SceneRegistry::Register(KidsSaloonScene::kName, &KidsSaloonScene::Build);
    RegisterSceneHooks();
}

void RoleplayGamesCatalog::RegisterSceneHooks() {
    BabyPhoneGameController::RegisterSceneHooks();
    com::Merrowin::Core::KDGameController::RegisterSceneHooks();
    KidsSaloonGameController::RegisterSceneHooks();
    PetSaloonGameController::RegisterSceneHooks();
}
