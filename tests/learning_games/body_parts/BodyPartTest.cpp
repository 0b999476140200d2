// Body parts on the simulated clock: slots fill on contact, the round ends a second after the last slot,
// the stars and the reset follow, and every fill bursts at the same size.
#include "learning_games/body_parts/BodyPartScene.h"

#include <gtest/gtest.h>

#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "ActivitySceneTest.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "learning_games/body_parts/BodyPartTable.h"
#include "learning_games/body_parts/BodypartManager.h"
#include "learning_games/body_parts/Dragbodyparts.h"
#include "learning_games/body_parts/Objectrevils.h"
#include "learning_games/shell/ParticleManagers.h"
#include "ui/particles/ParticleController.h"
#include "ui/particles/ParticlesHolderTemplate.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace {

using Data = BodyPartTable;

// Each test begins after the entrance, with the option panel open. Objects are looked up by name
// at each use instead of being kept, so the helpers go on working after a round resets or the
// scene is loaded a second time.
class BodyPartSceneTest : public testsupport::ActivitySceneTest {
protected:
    BodyPartSceneTest() {
        // Particles are made ready before the scene loads, since filling a slot sets off a burst
        // that the tests count and measure.
        UseParticles();
        RegisterScene(BodyPartScene::kName, &BodyPartScene::Build);
        Load(BodyPartScene::kName);
        Step(2);
        // The panel comes once the body's entrance punch is over.
        Seconds(Data::kEntrancePunchSeconds + 0.1);
    }

    static BodypartManager& Manager() { return *engine::GameObject::FindObjectOfType<BodypartManager>(); }
    // Finds shown objects only, so a hidden one counts as missing. The failure is recorded and an
    // empty object is returned, as a reference needs something to refer to.
    static engine::GameObject& Object(const std::string& name) {
        if (engine::GameObject* object = engine::GameObject::Find(name)) return *object;
        ADD_FAILURE() << name << " is not shown";
        return *engine::GameObject::Create("Missing " + name);
    }
    // A slot's object is named after its part, the tag followed by "Slot"; the table's tags and
    // the scene's names must keep to this.
    static Objectrevils& Slot(const Data::Part& part) {
        return *Object(std::string(part.tag) + "Slot").GetComponent<Objectrevils>();
    }
    // Scrolls the panel so the part is on the screen, then drags its copy onto its slot.
    void DragToSlot(const Data::Part& part) {
        // Scrolls one way only, so parts must be dragged in table order: one already scrolled past
        // is not brought back. Twelve tries bound the loop if a part never comes into view.
        for (int tries = 0; tries < 12 && !OnScreen(part); ++tries) {
            Manager().S_move(Data::kScrollStep);
            Step();
        }
        // The slot's centre is read after the scrolling, together with the part's, so both are
        // current when the drag starts.
        Drag(Object(part.tag), CentreOf(Object(std::string(part.tag) + "Slot")), 6);
        Step(3);
    }
    bool OnScreen(const Data::Part& part) {
        const engine::Vector2 at = CentreOf(Object(part.tag));
        // The margins keep the finger off parts cut by the edge of the view; a centre at exactly
        // 140 or 580 still counts as off the screen.
        return at.y > 140 && at.y < 580;
    }
    static std::vector<engine::GameObject*> Bursts() {
        std::vector<engine::GameObject*> found;
        for (auto* system : engine::GameObject::FindObjectsOfType<engine::ParticleSystem>()) {
            engine::GameObject* object = system->GetGameObject();
            // Other particle systems may be alive as well; the name picks out the bursts for a
            // filled slot.
            if (object->Name() == ParticleController::ON_MATCH_SUCCESS) {
                found.push_back(object);
            }
        }
        return found;
    }
    double Now() const { return world.GetClock().Time(); }
};

TEST_F(BodyPartSceneTest, EverySlotFilledEndsTheRoundWithStarsAndAnEmptyBodyAfter) {
    ASSERT_TRUE(Object("OptionPanel").ActiveInHierarchy());
    for (const Data::Part& part : Data::kParts) {
        DragToSlot(part);
        EXPECT_TRUE(Slot(part).iscompleted) << part.tag;
        // Alpha is what shows a slot as filled: 1 here, and back to 0 after the reset below.
        EXPECT_EQ(Slot(part).GetComponent<engine::Image>()->GetColor().a, 1.0f);
    }
    EXPECT_FALSE(Object("Character").GetComponent<engine::Image>()->Enabled()) << "the round ends a second later";
    // The frames run since the last drag have already used up part of the delay, so waiting the
    // full delay again is enough to pass it.
    Seconds(Data::kCompleteDelay);
    EXPECT_TRUE(Object("Character").GetComponent<engine::Image>()->Enabled());
    // Find passes over inactive objects, so nullptr here means hidden, not destroyed; both come
    // back after the reset.
    EXPECT_EQ(engine::GameObject::Find("WhiteBody"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("OptionPanel"), nullptr);

    ASSERT_TRUE(StepUntil([] { return FinishUI::Instance()->ShowSerial() > 0; }, 200));
    // The stars, the interstitial (none here) and the reset's punch.
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("WhiteBody") != nullptr; }, 600));
    for (const Data::Part& part : Data::kParts) {
        EXPECT_FALSE(Slot(part).iscompleted);
        const engine::Color empty = Slot(part).GetComponent<engine::Image>()->GetColor();
        // An empty slot keeps its grey tint, red 147 of 255 or about 0.576, and is hidden by its
        // alpha of 0 alone.
        EXPECT_NEAR(empty.r, 147 / 255.0f, 1e-6);
        EXPECT_EQ(empty.a, 0.0f);
    }
    EXPECT_FLOAT_EQ(Manager().ScrollValue(), 0.0f);
    // The body returns first and the panel only after its punch, as on the first entrance, so the
    // panel needs a wait of its own.
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("OptionPanel") != nullptr; }, 120));
    for (const Data::Part& part : Data::kParts) EXPECT_TRUE(Object(part.tag).ActiveInHierarchy()) << part.tag;
}

TEST_F(BodyPartSceneTest, ASlotFillsOnContactWhileTheFingerIsStillDown) {
    const Data::Part& eye = Data::kParts[0];
    Press(CentreOf(Object(eye.tag)));
    const engine::Vector2 slot = CentreOf(Object(std::string(eye.tag) + "Slot"));
    // The part in the panel stays put while its copy follows the finger, so the start of the path
    // is the same at each step: i = 3 is halfway, i = 6 is on the slot.
    for (int i = 1; i <= 6; ++i) MoveTo(CentreOf(Object(eye.tag)) + (slot - CentreOf(Object(eye.tag))) * (i / 6.0f));
    // Kept while the part is still shown: once placed it is inactive, and a lookup by name would
    // no longer find it.
    engine::Ref<engine::GameObject> offered(&Object(eye.tag));
    Step(4);
    EXPECT_TRUE(Slot(eye).iscompleted);
    EXPECT_TRUE(Slot(eye).Hint()->ActiveSelf()) << "the hint stays while the drag goes on";
    Release(slot);
    Step(2);
    EXPECT_FALSE(Slot(eye).Hint()->ActiveSelf());
    EXPECT_FALSE(offered->ActiveSelf()) << "a placed part leaves the panel the frame after the drag";
}

TEST_F(BodyPartSceneTest, TouchingAPartSaysItsNameAndItsFirstDragShowsTheHint) {
    const Data::Part& ear = Data::kParts[1];
    // The voice that says a part's name sits on its slot, not on the part that is touched.
    auto* name = Object(std::string(ear.tag) + "Slot").GetComponent<engine::AudioSource>();
    Press(CentreOf(Object(ear.tag)));
    Step();
    EXPECT_TRUE(name->IsPlaying());
    EXPECT_FALSE(Slot(ear).Hint()->ActiveSelf()) << "a touch alone shows no hint";
    // Silences the name said on touch, so that playing later can only mean the drag said it again.
    name->Stop();
    // Two moves of 60 to the left turn the touch into a drag, away from where it began.
    MoveTo(CentreOf(Object(ear.tag)) + engine::Vector2{-60, 0});
    MoveTo(CentreOf(Object(ear.tag)) + engine::Vector2{-120, 0});
    Step();
    EXPECT_TRUE(Slot(ear).Hint()->ActiveSelf());
    EXPECT_TRUE(name->IsPlaying()) << "the drag says the name again";
    Release(CentreOf(Object(ear.tag)) + engine::Vector2{-120, 0});
    Step();
    EXPECT_FALSE(Slot(ear).Hint()->ActiveSelf());
    EXPECT_FALSE(Slot(ear).iscompleted);
}

TEST_F(BodyPartSceneTest, ACopyOnAnotherPartsSlotFillsNothingAndThePartStays) {
    const Data::Part& eye = Data::kParts[0];
    const Data::Part& foot = Data::kParts[5];
    // The eye is dropped exactly on the foot's slot, so contact is certain and only the mismatch
    // of the parts can keep the slot empty.
    Drag(Object(eye.tag), CentreOf(Object(std::string(foot.tag) + "Slot")), 6);
    Step(3);
    EXPECT_FALSE(Slot(foot).iscompleted);
    EXPECT_FALSE(Slot(eye).iscompleted);
    EXPECT_TRUE(Object(eye.tag).ActiveSelf());
    EXPECT_EQ(engine::GameObject::Find(Dragbodyparts::kIconName), nullptr) << "the copy goes when the drag ends";
}

TEST_F(BodyPartSceneTest, AFillByDragAndAFillWithoutOneBurstAtTheSameSize) {
    DragToSlot(Data::kParts[0]);
    std::vector<engine::GameObject*> dragged = Bursts();
    ASSERT_EQ(dragged.size(), 1u);
    const float draggedSize = dragged[0]->GetTransform()->LocalScale().x;
    // The first burst must be gone before the next fill, or the count of one below would include
    // it.
    Seconds(2);
    ASSERT_TRUE(Bursts().empty()) << "a burst goes once played";

    // Fills the slot with no finger and no drag. The burst is looked for without stepping a frame,
    // so it has to be created within this call.
    Slot(Data::kParts[1]).manuallyComplete();
    std::vector<engine::GameObject*> manual = Bursts();
    ASSERT_EQ(manual.size(), 1u);
    EXPECT_FLOAT_EQ(manual[0]->GetTransform()->LocalScale().x, draggedSize);
    // Equal sizes alone could both be wrong; the table's size settles which one is meant.
    EXPECT_FLOAT_EQ(draggedSize, Data::kStarburstSize);
    EXPECT_TRUE(Slot(Data::kParts[1]).iscompleted);
}

TEST_F(BodyPartSceneTest, TheRoundEndsASecondAfterTheLastSlotHoweverItWasFilled) {
    for (const Data::Part& part : Data::kParts) Slot(part).manuallyComplete();
    // Checks both sides of the delay: 0.1 s before it the character is still hidden, and 0.2 s
    // later, 0.1 s past it, the character shows.
    Seconds(Data::kCompleteDelay - 0.1);
    EXPECT_FALSE(Object("Character").GetComponent<engine::Image>()->Enabled());
    Seconds(0.2);
    EXPECT_TRUE(Object("Character").GetComponent<engine::Image>()->Enabled());
}

TEST_F(BodyPartSceneTest, ThePanelArrowsMoveTheScrollValueWithinZeroAndOne) {
    struct Case {
        float from;
        float x;
        float to;
    };
    // Covers plain steps and both ends: 0.95 + 0.1 would be 1.05 and stops at 1, 0.05 - 0.1 would
    // be -0.05 and stops at 0.
    const Case cases[] = {{0.0f, 0.1f, 0.1f},  {0.95f, 0.1f, 1.0f},  {1.0f, 0.1f, 1.0f},
                          {0.5f, -0.1f, 0.4f}, {0.05f, -0.1f, 0.0f}, {0.0f, -0.1f, 0.0f}};
    BodypartManager& manager = Manager();
    for (const Case& c : cases) {
        // From the bottom of the list up to the wanted start.
        while (manager.ScrollValue() > 0.0f) manager.S_move(-0.1f);
        // Climbs in steps of at most 0.05, the last one shortened to land on the start. The 1e-4
        // margin ends the loop when rounding leaves the value a hair below it.
        for (float v = manager.ScrollValue(); v + 1e-4f < c.from;) {
            manager.S_move(std::min(0.05f, c.from - v));
            v = manager.ScrollValue();
        }
        // A wrong start would make the next check meaningless, so this one stops the test.
        ASSERT_NEAR(manager.ScrollValue(), c.from, 1e-4) << c.from;
        manager.S_move(c.x);
        EXPECT_NEAR(manager.ScrollValue(), c.to, 1e-4) << c.from << " by " << c.x;
    }
}

TEST_F(BodyPartSceneTest, TheBackKeyGoesToTheActivitySelection) {
    HardwareInputManager::OnBack.Invoke();
    Step(3);
    // Waits for any other scene and compares the name afterwards, so a wrong destination is
    // reported by name and not as a timeout.
    ASSERT_TRUE(StepUntil([this] { return world.Service<engine::SceneManager>().ActiveSceneName() != "BodyPart"; }));
    EXPECT_EQ(world.Service<engine::SceneManager>().ActiveSceneName(), "ActivitySelection");
}

// The hint flag is shared by every part; a drag the scene change cut short must not leave it set.
TEST_F(BodyPartSceneTest, LeavingMidDragLeavesTheNextVisitsFirstDragItsHintAndName) {
    const Data::Part& ear = Data::kParts[1];
    Press(CentreOf(Object(ear.tag)));
    MoveTo(CentreOf(Object(ear.tag)) + engine::Vector2{-60, 0});
    MoveTo(CentreOf(Object(ear.tag)) + engine::Vector2{-120, 0});
    Step();
    ASSERT_TRUE(Slot(ear).Hint()->ActiveSelf());
    auto& scenes = world.Service<engine::SceneManager>();
    // Back comes while the finger is still down and the hint is showing, so the drag has no
    // ordinary end.
    HardwareInputManager::OnBack.Invoke();
    ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "ActivitySelection"; }));
    // The finger lifts only after the part's scene has gone, so this release cannot be what clears
    // the shared flag.
    Release({640, 360});
    Step(2);

    // The second visit runs in the same process and world, where shared state outlives the scene;
    // a fresh fixture's first visit would not show a flag left over from an earlier drag.
    scenes.LoadScene(BodyPartScene::kName);
    Step(2);
    Seconds(Data::kEntrancePunchSeconds + 0.1);
    auto* name = Object(std::string(ear.tag) + "Slot").GetComponent<engine::AudioSource>();
    Press(CentreOf(Object(ear.tag)));
    Step();
    name->Stop();
    MoveTo(CentreOf(Object(ear.tag)) + engine::Vector2{-60, 0});
    MoveTo(CentreOf(Object(ear.tag)) + engine::Vector2{-120, 0});
    Step();
    EXPECT_TRUE(Slot(ear).Hint()->ActiveSelf());
    EXPECT_TRUE(name->IsPlaying());
    // Ends this drag properly, so the test itself leaves no hint flag set for the ones after it.
    Release(CentreOf(Object(ear.tag)) + engine::Vector2{-120, 0});
    Step();
}

}  // namespace
