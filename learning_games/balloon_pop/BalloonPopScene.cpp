#include "learning_games/balloon_pop/BalloonPopScene.h"

#include "learning_games/balloon_pop/BalloonPopData.h"

void BalloonPopScene::Build() { ActivityScene::Build(kName, BalloonPopData::kLook); }
