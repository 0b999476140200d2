#include "learning_games/LearningGamesCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "learning_games/balloon_pop/BalloonPopScene.h"
#include "learning_games/coloring/ColoringActivityScene.h"
#include "learning_games/drawing/FreeDrawingScene.h"
#include "learning_games/learning_wheel/LearningWheelScene.h"
#include "learning_games/learning_wheel/SoundsScene.h"

void LearningGamesCatalog::Register() {
    engine::SceneRegistry::Register(BalloonPopScene::kName, &BalloonPopScene::Build);
    engine::SceneRegistry::Register(ColoringActivityScene::kName, [] { ColoringActivityScene::Build(); });
    engine::SceneRegistry::Register(FreeDrawingScene::kName, &FreeDrawingScene::Build);
    engine::SceneRegistry::Register(LearningWheelScene::kName, &LearningWheelScene::Build);
    engine::SceneRegistry::Register(SoundsScene::kName, &SoundsScene::Build);
}
