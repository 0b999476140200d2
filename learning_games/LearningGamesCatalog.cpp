#include "learning_games/LearningGamesCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "learning_games/balloon_pop/BalloonPopScene.h"
#include "learning_games/join_dots/JoinDotsActivityScene.h"

void LearningGamesCatalog::Register() {
    engine::SceneRegistry::Register(BalloonPopScene::kName, &BalloonPopScene::Build);
    engine::SceneRegistry::Register(JoinDotsActivityScene::kName, &JoinDotsActivityScene::Build);
}
