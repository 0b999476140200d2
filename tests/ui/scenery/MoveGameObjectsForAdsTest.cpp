/*
 * Checks that a layout component asks the running dress-up game to make room, and that it does so
 * in one scene only. EnterWithGame() loads a named scene, makes a game, adds the component and
 * gives it two frames to start. The tests then read where the game has put the first kid.
 */
#include "ui/scenery/MoveGameObjectsForAds.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/activity_framework/GameSceneHooks.h"
#include "tests/roleplay_games/dress_up/DressUpTest.h"

namespace {

using com::Merrowin::Core::KDGameController;

class MoveGameObjectsForAdsTest : public testsupport::DressUpTest {
public:
    // The games' calls, as the app registers them.
    testsupport::GameSceneHooks gameHooks;

    MoveGameObjectsForAdsTest() {
        // Both scenes are registered with empty builders, so loading one changes the active scene
        // without bringing in objects of its own.
        for (const char* name : {"KidsDressingMain", "JuicerMain"}) engine::SceneRegistry::Register(name, [] {});
        Choose(kMerrowin);
    }
    KDGameController* EnterWithGame(const char* scene) {
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step();
        // The game is made before the component, which needs it there when it starts.
        KDGameController* game = MakeGame("DecorationPhase");
        engine::GameObject::Create("Layout")->AddComponent<MoveGameObjectsForAds>();
        Step(2);
        return game;
    }
};

TEST_F(MoveGameObjectsForAdsTest, InTheDressUpSceneItAsksTheGameToMakeRoomWhenItStarts) {
    KDGameController* game = EnterWithGame("KidsDressingMain");
    EXPECT_EQ(Kid(game, 0), (engine::Vector3{1.47f, 2.0f, 0.0f}));
}

TEST_F(MoveGameObjectsForAdsTest, InAnyOtherSceneItLeavesTheLayout) {
    // The game and its phase are the same as in the test above; the scene name alone makes the
    // difference.
    KDGameController* game = EnterWithGame("JuicerMain");
    EXPECT_EQ(Kid(game, 0), engine::Vector3::Zero());
}

}  // namespace
