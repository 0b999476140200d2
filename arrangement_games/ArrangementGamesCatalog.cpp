/*
 * Makes the arrangement games known to the engine in one call. Register first enters the scene
 * builders under their scene names, then calls RegisterSceneHooks, which lets the game classes add
 * their own hooks. A caller therefore needs only Register to get both.
 */
#include "arrangement_games/ArrangementGamesCatalog.h"

#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/BakeryScene.h"
#include "arrangement_games/birthday_party/BirthdayPartyScene.h"
#include "arrangement_games/birthday_party/PlayBoxTutorialAnimation.h"
#include "arrangement_games/farm_animals/FarmAnimalsGameController.h"
#include "arrangement_games/flower_shop/FlowerDecorationPhase.h"
#include "arrangement_games/icecream_maker/IcecreamGameController.h"
#include "arrangement_games/icecream_maker/IcecreamMakerScene.h"
#include "arrangement_games/juicer/JuicerScene.h"
#include "arrangement_games/flower_shop/FlowerShopScene.h"
#include "arrangement_games/juicer/JuicerTutorialManager.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "arrangement_games/kids_music/KidsMusicScene.h"
#include "arrangement_games/kids_room/KidsRoomMenuItemHolder.h"
#include "arrangement_games/kids_room/KidsRoomScene.h"
#include "arrangement_games/pizza_burger_pasta/PBPGameController.h"
#include "arrangement_games/pizza_burger_pasta/PBPScene.h"
#include "engine/scene/SceneRegistry.h"

// The activities without a builder here open the placeholder screen until theirs is added. Every game's
// hooks are registered already, so the framework reaches the game objects a scene carries.
void ArrangementGamesCatalog::Register() {
    // Only the builder's address is handed over, so no scene is built during registration. The
    // name and the builder come from the same scene class, which keeps the two from drifting
    // apart.
    engine::SceneRegistry::Register(BakeryScene::kName, &BakeryScene::Build);
    engine::SceneRegistry::Register(BirthdayPartyScene::kName, &BirthdayPartyScene::Build);
    engine::SceneRegistry::Register(KidsMusicScene::kName, &KidsMusicScene::Build);
    engine::SceneRegistry::Register(KidsRoomScene::kName, &KidsRoomScene::Build);
    engine::SceneRegistry::Register(PBPScene::kName, &PBPScene::Build);
    engine::SceneRegistry::Register(IcecreamMakerScene::kName, &IcecreamMakerScene::Build);
    engine::SceneRegistry::Register(JuicerScene::kName, &JuicerScene::Build);
    engine::SceneRegistry::Register(FlowerShopScene::kName, &FlowerShopScene::Build);
    RegisterSceneHooks();
}

// This list is not a mirror of the builders above: FarmAnimalsGameController has hooks here
// although no farm animals scene is registered in Register. The class that registers hooks need
// not be the game's controller either; the birthday party does it through its tutorial animation
// and the flower shop through its decoration phase. When adding a game, look at both lists.
void ArrangementGamesCatalog::RegisterSceneHooks() {
    BakeryGameController::RegisterSceneHooks();
    PlayBoxTutorialAnimation::RegisterSceneHooks();
    FarmAnimalsGameController::RegisterSceneHooks();
    FlowerDecorationPhase::RegisterSceneHooks();
    IcecreamGameController::RegisterSceneHooks();
    JuicerTutorialManager::RegisterSceneHooks();
    com::Merrowin::KidsMusic::KidsMusicGameController::RegisterSceneHooks();
    KidsRoomMenuItemHolder::RegisterSceneHooks();
    PBPGameController::RegisterSceneHooks();
}
