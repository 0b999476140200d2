#include "learning_games/LearningGamesCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "learning_games/balloon_pop/BalloonPopScene.h"
#include "learning_games/rainbow/RainbowScene.h"
#include "learning_games/size_sorting/SizeSortingScene.h"
#include "learning_games/sparkling_lines/SparklingScene.h"

void LearningGamesCatalog::Register() {
    engine::SceneRegistry::Register(BalloonPopScene::kName, &BalloonPopScene::Build);
    engine::SceneRegistry::Register(RainbowScene::kName, &RainbowScene::Build);
    engine::SceneRegistry::Register(SizeSortingScene::kName, &SizeSortingScene::Build);
    engine::SceneRegistry::Register(SparklingScene::kName, &SparklingScene::Build);
}
