/*
 * Checks that finishing a game leaves a lasting mark in the player prefs under the name of the
 * open scene, and that the tutorial reads this mark. The fixture enters an empty scene of a known
 * name before each test, since without it the mark would have another key.
 */
#include <gtest/gtest.h>

#include "activity_framework/phases/DecorationPhase.h"
#include "activity_framework/phases/ResultPhase.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/foundation/FoundationTest.h"

namespace {

constexpr const char* kScene = "KidsRoomArrangement";

class ResultPhaseTest : public testsupport::FoundationTest {
public:
    ResultPhaseTest() {
        engine::SceneRegistry::Register(kScene, [] {});
        world.Service<engine::SceneManager>().LoadScene(kScene);
        Step();
    }
    template <class T>
    T* MakePhase(const char* name) {
        auto* object = engine::GameObject::Create(name);
        // Hidden first, so that an active object after StartPhase is the doing of the phase.
        object->SetActive(false);
        return object->AddComponent<T>();
    }
};

TEST_F(ResultPhaseTest, TheFirstFinishMarksTheSceneAndLaterOnesLeaveTheMark) {
    auto* result = MakePhase<Merrowin::Common::ResultPhase>("ResultPhase");
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(kScene));
    result->StartPhase();
    EXPECT_TRUE(result->GetGameObject()->ActiveSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kScene, 0), 1);

    // The phase itself writes 1, so a 7 that survives the second start shows that an existing key
    // is left alone.
    engine::PlayerPrefs::SetInt(kScene, 7);
    result->EndPhase();
    result->StartPhase();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kScene, 0), 7) << "an existing mark is never rewritten";
}

TEST_F(ResultPhaseTest, AFinishedGameOpensWithItsTutorialOff) {
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialController>();
    tutorial->CheckTutorial();
    EXPECT_TRUE(tutorial->isTutorialOn) << "never finished";
    MakePhase<Merrowin::Common::ResultPhase>("ResultPhase")->StartPhase();
    // The mark alone does not change the flag: the tutorial has to check again to notice it.
    tutorial->CheckTutorial();
    EXPECT_FALSE(tutorial->isTutorialOn);
}

TEST_F(ResultPhaseTest, TheDecorationPhaseShowsItsObjectAndMarksNothing) {
    auto* decoration = MakePhase<Merrowin::Common::DecorationPhase>("DecorationPhase");
    decoration->StartPhase();
    EXPECT_TRUE(decoration->GetGameObject()->ActiveSelf());
    // Only the result phase counts as finishing, so a player who stops at decorating keeps the
    // tutorial.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kScene));
}

}  // namespace
