/*
 * Taps on rhyme characters, the gallery's back handler, the frame-by-frame sprite animation and
 * the choice of the stored rhyme are checked here on small hand-built worlds, without loading a
 * scene. Input arrives by invoking the static events of HardwareInputManager directly. Those
 * events outlive a single test, so handlers added in one have to be gone before the next counts or
 * invokes them. The stored rhyme name travels through PlayerPrefs, which has to be written before
 * the activator starts.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "media/interactive_rhymes/AnimatorInputController.h"
#include "media/interactive_rhymes/InteractiveRhymeController.h"
#include "media/interactive_rhymes/RhymeActivator.h"
#include "media/interactive_rhymes/SpriteAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "ui/back_key/HardwareInputManager.h"

namespace {

// Sets up what a tap needs to reach a character: a named layer, and a main camera to turn world
// positions into the screen points that OnClick carries.
class InteractiveRhymesTest : public testsupport::WorldTest {
public:
    InteractiveRhymesTest() {
        engine::LayerMask::Define(8, "RhymeLayer");
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
    }
    // OnClick is static and would otherwise keep the handlers of this test's world after that
    // world is gone.
    ~InteractiveRhymesTest() override { HardwareInputManager::OnClick.Clear(); }

    // A character with an animator whose trigger "Action" is only ever consumed by us reading it.
    engine::Animator* Character(const char* name, engine::Vector3 at, int layer) {
        auto* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(at);
        // Boxes one unit wide keep characters three units apart from overlapping, so a tap at one
        // centre cannot hit the other.
        object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        auto* animator = object->AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters.push_back({"Action", engine::AnimatorParameterType::Trigger});
        animator->SetController(controller);
        return animator;
    }
};

TEST_F(InteractiveRhymesTest, ATapOnARhymeCharacterSetsItsActionTriggerATenthOfASecondLater) {
    auto* singer = Character("singer", {0, 0, 0}, 8);
    auto* bystander = Character("bystander", {3, 0, 0}, 0);
    engine::GameObject::Create("rhyme")->AddComponent<AnimatorInputController>();
    Step(2);  // colliders join the physics world on a fixed step

    auto* camera = engine::Camera::Main();
    // The click event takes screen coordinates, so the character's world position is projected
    // through the same camera first.
    const auto centre = camera->WorldToScreenPoint({0, 0, 0});
    HardwareInputManager::OnClick.Invoke({centre.x, centre.y});
    // The tap must not set the trigger within the Invoke call itself; the delay is part of the
    // behaviour.
    EXPECT_FALSE(singer->IsTriggerSet("Action"));
    // Six steps at 60 frames a second make the tenth of a second.
    Step(6);
    EXPECT_TRUE(singer->IsTriggerSet("Action"));

    const auto other = camera->WorldToScreenPoint({3, 0, 0});
    HardwareInputManager::OnClick.Invoke({other.x, other.y});  // not on the rhyme layer
    Step(6);
    EXPECT_FALSE(bystander->IsTriggerSet("Action"));
}

// Disabled, the gallery takes back only its own back handler: the others stay, and still run.
TEST_F(InteractiveRhymesTest, TheGalleryLeavesOnlyItsOwnBackHandlerWhenDisabled) {
    int others = 0;
    HardwareInputManager::OnBack.Add([&others] { ++others; });
    auto* gallery = engine::GameObject::Create("gallery")->AddComponent<InteractiveRhymeController>();
    // The two are the counter above and the handler the gallery adds as soon as its component
    // exists, with no step in between.
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 2u);
    gallery->SetEnabled(false);
    ASSERT_EQ(HardwareInputManager::OnBack.Count(), 1u);
    // Invoking shows that the remaining handler is the counter: the count alone would also be 1 if
    // the wrong one had been removed.
    HardwareInputManager::OnBack.Invoke();
    EXPECT_EQ(others, 1);
    // The counter's handler refers to a local variable, so it must leave the static event before
    // this test returns. The fixture's destructor clears OnClick but not OnBack.
    HardwareInputManager::OnBack.Clear();
}

// The frame's number is its name's second character, which the test reads back as one digit, so i
// has to stay within 0 to 9.
engine::SpritePtr Frame(int i) {
    return engine::Sprite::Create(engine::Texture::Create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f}, 100,
                                  "f" + std::to_string(i));
}

// Frames a tap animation of three frames gives, tap after tap (0 for the end), and how often its sound plays.
TEST(SpriteAnimatorTest, RepeatsAreUsedUpLoopsCycleAndTheSoundPlaysOnAFreshStartOnly) {
    struct Case {
        const char* what;
        bool loop;
        int repeats;
        int pulls;                // frames asked for in the first run
        std::vector<int> first;   // frame numbers (1..3), 0 for the end
        std::vector<int> second;  // after Reset, as a later tap starts it again
    };
    // Two repeats mean three passes: 3 frames times 3 is 9, and the tenth pull gives the end.
    // Reset does not restore the repeats, so the second run of that case ends after one pass, at
    // its fourth pull. A loop has no end, so its pulls just stop partway through a pass.
    const Case kCases[] = {
        {"two repeats, no loop", false, 2, 10, {1, 2, 3, 1, 2, 3, 1, 2, 3, 0}, {1, 2, 3, 0}},
        {"no repeats", false, 0, 4, {1, 2, 3, 0}, {1, 2, 3, 0}},
        {"a loop", true, 0, 7, {1, 2, 3, 1, 2, 3, 1}, {1, 2, 3, 1}},
    };
    for (const auto& c : kCases) {
        SpriteAnimator animator;
        for (int i = 1; i <= 3; ++i) animator.sprites.push_back(Frame(i));
        animator.loop = c.loop;
        animator.RepeateAnimationCount = c.repeats;
        animator.clip = engine::AudioClip::Tone("tap", 440, 0.1);
        int sounds = 0;
        // Stands in for playing the clip, so that sounds can be counted without an audio source.
        animator.playClip = [&sounds](const auto&) { ++sounds; };
        // Pulls a fixed number of frames instead of stopping at the null sprite, which keeps a
        // loop finite and lets the end show up in the list as 0.
        const auto run = [&](std::size_t pulls) {
            std::vector<int> frames;
            for (std::size_t i = 0; i < pulls; ++i) {
                const auto sprite = animator.GetSprite();
                // Turns the name back into a number: for "f2", '2' - '0' gives 2. A null sprite
                // has no name to read and becomes 0.
                frames.push_back(sprite ? sprite->Name()[1] - '0' : 0);
            }
            return frames;
        };
        EXPECT_EQ(run(static_cast<std::size_t>(c.pulls)), c.first) << c.what;
        EXPECT_EQ(sounds, 1) << c.what << ": the sound plays once a run, not on repeats or loops";
        // Without Reset the next pull would carry on from the old run, and no second sound would
        // be due.
        animator.Reset();
        EXPECT_EQ(run(c.second.size()), c.second) << c.what;
        // The count runs on across both runs, so 2 means the restart played the sound exactly once
        // more.
        EXPECT_EQ(sounds, 2) << c.what;
    }
    SpriteAnimator empty;
    // Looping is the harder case for an empty list, because there is no first frame to wrap round
    // to.
    empty.loop = true;
    EXPECT_EQ(empty.GetSprite(), nullptr) << "no frames, nothing to show, even looping";
}

// A rhyme scene with two rhymes, each with its song.
class RhymeActivatorTest : public testsupport::WorldTest {
protected:
    RhymeActivator* Scene() {
        auto* object = engine::GameObject::Create("RhymeActivator");
        // Kept inactive until the audio source and both lists are filled, so the activator does
        // not come to life with half its fields set.
        object->SetActive(false);
        auto* activator = object->AddComponent<RhymeActivator>();
        activator->audioSource = object->AddComponent<engine::AudioSource>();
        // With play on awake off, a playing source can be put down to the activator and not to the
        // source itself.
        activator->audioSource->SetPlayOnAwake(false);
        for (const char* name : {"TwinkleStar", "OldFarm"}) {
            auto* rhyme = engine::GameObject::Create(name);
            // The two lists run in parallel: a rhyme and its song share an index. The clip also
            // bears the rhyme's name, so a mix-up of indexes shows when the clip's name is
            // compared.
            activator->InteractiveRhymesScenes.emplace_back(rhyme);
            activator->InteractiveRhymesAudios.push_back(engine::AudioClip::Tone(name, 440, 2.0));
        }
        object->SetActive(true);
        return activator;
    }
};

TEST_F(RhymeActivatorTest, OnlyTheStoredRhymeShowsAndSingsAndAnUnknownNameShowsNothing) {
    struct Case {
        const char* stored;
        const char* shown;  // nullptr: none
    };
    const Case kCases[] = {
        {"OldFarm", "OldFarm"}, {"TwinkleStar", "TwinkleStar"}, {"NoSuchRhyme", nullptr}, {"", nullptr}};
    for (const auto& c : kCases) {
        // Stored before the scene is built, because the activator reads the name when it starts.
        engine::PlayerPrefs::SetString(RhymeActivator::kRhymeNameKey, c.stored);
        auto* activator = Scene();
        Step(2);  // Start
        // For a case that shows nothing, the null check comes first, so the expected value is
        // false for each rhyme and no name is compared with a null pointer.
        for (const auto& rhyme : activator->InteractiveRhymesScenes)
            EXPECT_EQ(rhyme->ActiveSelf(), c.shown && rhyme->Name() == c.shown) << c.stored << ": " << rhyme->Name();
        EXPECT_EQ(activator->audioSource->IsPlaying(), c.shown != nullptr) << c.stored;
        if (c.shown) {
            EXPECT_EQ(activator->audioSource->Clip()->Name(), c.shown);
        }
        EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u) << "the back key still answers";
        // Destroyed at once so that its back handler is gone before the next case; a leftover one
        // would make that case count 2.
        engine::Object::DestroyImmediate(activator->GetGameObject());
        EXPECT_TRUE(HardwareInputManager::OnBack.Empty());
    }
}

}  // namespace
