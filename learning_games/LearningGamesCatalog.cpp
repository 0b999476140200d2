#include "learning_games/LearningGamesCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "learning_games/balloon_pop/BalloonPopScene.h"
#include "learning_games/body_parts/BodyPartScene.h"
#include "learning_games/egg_train/ColorsScene.h"
#include "learning_games/music_keys/MusicScene.h"

void LearningGamesCatalog::Register() {
    engine::SceneRegistry::Register(BalloonPopScene::kName, &BalloonPopScene::Build);
    engine::SceneRegistry::Register(BodyPartScene::kName, &BodyPartScene::Build);
    engine::SceneRegistry::Register(ColorsScene::kName, &ColorsScene::Build);
    engine::SceneRegistry::Register(MusicScene::kName, &MusicScene::Build);
}
