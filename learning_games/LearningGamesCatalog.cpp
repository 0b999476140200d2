#include "learning_games/LearningGamesCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "learning_games/animal_feed/AnimalFeedScene.h"
#include "learning_games/balloon_pop/BalloonPopScene.h"

void LearningGamesCatalog::Register() {
    engine::SceneRegistry::Register(AnimalFeedScene::kName, &AnimalFeedScene::Build);
    engine::SceneRegistry::Register(BalloonPopScene::kName, &BalloonPopScene::Build);
}
