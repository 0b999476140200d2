#include "roleplay_games/RoleplayGamesCatalog.h"

#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/pet_salon/PetSaloonGameController.h"

// None of these activities is built yet: each opens the placeholder screen until its own builder is added
// here. Their hooks are registered already, so the framework reaches the game objects a scene carries.
void RoleplayGamesCatalog::Register() { RegisterSceneHooks(); }

void RoleplayGamesCatalog::RegisterSceneHooks() {
    BabyPhoneGameController::RegisterSceneHooks();
    com::Merrowin::Core::KDGameController::RegisterSceneHooks();
    KidsSaloonGameController::RegisterSceneHooks();
    PetSaloonGameController::RegisterSceneHooks();
}
