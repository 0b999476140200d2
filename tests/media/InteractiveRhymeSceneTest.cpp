// The rhymes played with the finger: the gallery's tile opens its rhyme, which shows only that rhyme and
// sings its song; a tapped character plays its tap animation and comes back to its idle breathing; back
// returns to the gallery.
#include <gtest/gtest.h>

#include "ActivitySceneTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "media/interactive_rhymes/InteractiveRhymeGalleryScene.h"
#include "media/interactive_rhymes/RhymeActivator.h"
#include "media/interactive_rhymes/RhymeScene.h"
#include "media/interactive_rhymes/RhymeSpriteController.h"
#include "ui/back_key/HardwareInputManager.h"

namespace {

class InteractiveRhymeSceneTest : public testsupport::ActivitySceneTest {
protected:
    // Both scenes have to be registered before the gallery is loaded, since a tile tap later loads
    // a rhyme scene by name. The two steps give the gallery time to come up before a test looks
    // for its tiles.
    InteractiveRhymeSceneTest() {
        RegisterScene(InteractiveRhymeGalleryScene::kName, &InteractiveRhymeGalleryScene::Build, {"MainMenu"});
        RhymeScene::Register();
        Load(InteractiveRhymeGalleryScene::kName);
        Step(2);
    }
    std::string Active() { return world.Service<engine::SceneManager>().ActiveSceneName(); }
    bool StepUntilScene(const std::string& name) {
        // A scene that does not come up within 600 steps gives false, so the assertion fails
        // rather than the test hanging.
        return StepUntil([&] { return Active() == name; }, 600);
    }
};

TEST_F(InteractiveRhymeSceneTest, ATileOpensItsRhymeWhoseCharactersAnswerTapsAndBackReturnsToTheGallery) {
    engine::GameObject* tile = engine::GameObject::Find("OldFarm");
    ASSERT_NE(tile, nullptr);
    Tap(*tile);
    ASSERT_TRUE(StepUntilScene("OldFarm"));
    Step(3);
    // The tile hands its choice over through this stored name, which the rhyme scene's activator
    // matches against its list.
    EXPECT_EQ(engine::PlayerPrefs::GetString(RhymeActivator::kRhymeNameKey), "OldFarm");
    auto* activator = engine::GameObject::FindObjectOfType<RhymeActivator>();
    ASSERT_NE(activator, nullptr);
    // Checks both sides of the rule: the chosen rhyme is active and any other in the list is not.
    for (const auto& rhyme : activator->InteractiveRhymesScenes)
        EXPECT_EQ(rhyme->ActiveSelf(), rhyme->Name() == "OldFarm") << rhyme->Name();
    EXPECT_TRUE(activator->audioSource->IsPlaying()) << "the rhyme's song plays";

    engine::GameObject* cow = engine::GameObject::Find("Cow");
    ASSERT_NE(cow, nullptr);
    auto* character = cow->GetComponent<RhymeSpriteController>();
    EXPECT_TRUE(character->Breathing());
    Tap(*cow);
    // Comparing addresses tells which of the character's own animators is current, even if the two
    // were set up alike.
    EXPECT_EQ(&character->CurrentAnimator(), &character->onClick);
    EXPECT_FALSE(character->Breathing());
    // Two seconds have to outlast the tap animation.
    Seconds(2);
    EXPECT_EQ(&character->CurrentAnimator(), &character->idle) << "back to idle once the tap animation ends";
    EXPECT_TRUE(character->Breathing());

    HardwareInputManager::OnBack.Invoke();
    EXPECT_TRUE(StepUntilScene(InteractiveRhymeGalleryScene::kName));
}

}  // namespace
