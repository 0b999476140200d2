/*
 * Pairs the name of each learning game scene with the static function that builds it, and hands
 * the pairs to the engine's scene registry. The names come from the scene classes' own kName
 * constants, so a changed name there carries over without an edit here. One call to Register does
 * the whole job, and it has to come before a scene is looked up by name.
 */
#include "learning_games/LearningGamesCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "learning_games/animal_feed/AnimalFeedScene.h"
#include "learning_games/balloon_pop/BalloonPopScene.h"
#include "learning_games/body_parts/BodyPartScene.h"
#include "learning_games/coloring/ColoringActivityScene.h"
#include "learning_games/drawing/FreeDrawingScene.h"
#include "learning_games/egg_train/ColorsScene.h"
#include "learning_games/jigsaw/PuzzleActivityScene.h"
#include "learning_games/join_dots/JoinDotsActivityScene.h"
#include "learning_games/learning_wheel/LearningWheelScene.h"
#include "learning_games/learning_wheel/SoundsScene.h"
#include "learning_games/music_keys/MusicScene.h"
#include "learning_games/rainbow/RainbowScene.h"
#include "learning_games/scratch/ScratchingActivityScene.h"
#include "learning_games/shadow_match/ShadowMatchScene.h"
#include "learning_games/size_sorting/SizeSortingScene.h"
#include "learning_games/sparkling_lines/SparklingScene.h"

// Only builders are handed over; this method builds no scene itself. A new game needs its header
// included above and one line here, kept in alphabetical order of class name.
void LearningGamesCatalog::Register() {
    engine::SceneRegistry::Register(AnimalFeedScene::kName, &AnimalFeedScene::Build);
    engine::SceneRegistry::Register(BalloonPopScene::kName, &BalloonPopScene::Build);
    engine::SceneRegistry::Register(BodyPartScene::kName, &BodyPartScene::Build);
    // The lambda gives the registry a callable that takes no arguments and returns nothing,
    // whatever the signature of Build.
    engine::SceneRegistry::Register(ColoringActivityScene::kName, [] { ColoringActivityScene::Build(); });
    engine::SceneRegistry::Register(ColorsScene::kName, &ColorsScene::Build);
    engine::SceneRegistry::Register(FreeDrawingScene::kName, &FreeDrawingScene::Build);
    engine::SceneRegistry::Register(JoinDotsActivityScene::kName, &JoinDotsActivityScene::Build);
    engine::SceneRegistry::Register(LearningWheelScene::kName, &LearningWheelScene::Build);
    engine::SceneRegistry::Register(MusicScene::kName, &MusicScene::Build);
    engine::SceneRegistry::Register(PuzzleActivityScene::kName, &PuzzleActivityScene::Build);
    engine::SceneRegistry::Register(RainbowScene::kName, &RainbowScene::Build);
    engine::SceneRegistry::Register(ScratchingActivityScene::kName, &ScratchingActivityScene::Build);
    engine::SceneRegistry::Register(ShadowMatchScene::kName, &ShadowMatchScene::Build);
    engine::SceneRegistry::Register(SizeSortingScene::kName, &SizeSortingScene::Build);
    engine::SceneRegistry::Register(SoundsScene::kName, &SoundsScene::Build);
    engine::SceneRegistry::Register(SparklingScene::kName, &SparklingScene::Build);
}
