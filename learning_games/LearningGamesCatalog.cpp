#include "learning_games/LearningGamesCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "learning_games/balloon_pop/BalloonPopScene.h"

void LearningGamesCatalog::Register() {
    engine::SceneRegistry::Register(BalloonPopScene::kName, &BalloonPopScene::Build);
}
