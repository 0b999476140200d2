/*
 * Exercises the controller that plays short particle effects: a call with a known tag puts a copy
 * of that tag's template under the controller, wakes it over a few frames, removes it when its
 * time is up and runs the caller's continuation. Waiting is measured on the world's clock in whole
 * steps, so durations are compared with a tolerance of two frames. The holder template must be
 * registered before Instance is first asked for, because the controller is made from it. Two tests
 * add a controller by hand instead, to decide which elements it holds.
 */
#include "ui/particles/ParticleController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "foundation/singletons/SingletonContainers.h"
#include "ui/particles/ParticlesHolderTemplate.h"

namespace {

using engine::Vector3;

class ParticleControllerTest : public testsupport::WorldTest {
public:
    ParticleControllerTest() {
        engine::TemplateRegistry::Register(ParticleController::PARTICLE_HOLDER, &ParticlesHolderTemplate::Build);
        // The scenes build nothing. Only which one is current matters, as the tap guard lasts a
        // different time in each.
        for (const char* name : {"Game", "LearningWheelActivity"}) engine::SceneRegistry::Register(name, [] {});
        Enter("Game");
    }
    // Registration is static and would outlive the fixture, so it is undone here.
    ~ParticleControllerTest() override { engine::TemplateRegistry::Unregister(ParticleController::PARTICLE_HOLDER); }

    void Enter(const char* scene) {
        scenes.LoadScene(scene);
        Step();
    }
    double Now() const { return world.GetClock().Time(); }
    // Steps until the continuation has run (at most `limit` seconds) and answers the seconds it took.
    double SecondsUntil(const bool& done, double limit = 5.0) {
        const double start = Now();
        while (!done && Now() - start < limit) Step();
        return Now() - start;
    }
    // A snapshot in order of creation, so index 0 is the oldest living effect. Read it again after
    // stepping, because effects come and go.
    std::vector<engine::GameObject*> Effects(ParticleController* controller) const {
        std::vector<engine::GameObject*> effects;
        for (engine::Transform* child : controller->GetTransform()->Children())
            effects.push_back(child->GetGameObject());
        return effects;
    }

    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    // One step counts as a sixtieth of a second; expected times and tolerances are built from it.
    static constexpr double kFrame = 1.0 / 60.0;
};

// One row of the table below: tag is the name the effect's object must carry, and deleteAfter is
// its lifetime in seconds without the tenth spent waking.
struct TimedEffect {
    const char* name;
    const char* tag;
    double deleteAfter;
    // Wraps the call so that methods with different parameters can run in one loop, with the
    // continuation passed in by the test.
    std::function<void(ParticleController&, std::function<void()>)> play;
};

// Methods may share a tag and still differ in time: blast_small lasts 1 second for OnTargetReached
// but 2 for BoxBlast. The lifetime belongs to the method, not to the tag.
const TimedEffect kTimedEffects[] = {
    {"OnDrag", "drag", 0.5, [](ParticleController& c, auto done) { c.OnDrag(done); }},
    {"OnItemMatchSuccess", "blast_small", 1.0, [](ParticleController& c, auto done) { c.OnItemMatchSuccess(done); }},
    {"OnMusicNotesPopUp", "music_notes", 0.5,
     [](ParticleController& c, auto done) {
         c.OnMusicNotesPopUp({1, 1, 0}, done);
     }},
    {"OnItemPopUpSmall", "pop", 0.5,
     [](ParticleController& c, auto done) {
         c.OnItemPopUpSmall({1, 1, 0}, {}, done);
     }},
    {"OnItemPopUp", "drag", 0.5,
     [](ParticleController& c, auto done) {
         c.OnItemPopUp({1, 1, 0}, {}, done);
     }},
    {"OnTargetReached", "blast_small", 1.0,
     [](ParticleController& c, auto done) {
         c.OnTargetReached({1, 1, 0}, done);
     }},
    {"BoxBlast", "blast_small", 2.0,
     [](ParticleController& c, auto done) {
         c.BoxBlast({1, 1, 0}, done);
     }},
    {"DropingCelebration", "Celebration", 3.0, [](ParticleController& c, auto done) { c.DropingCelebration(done); }},
};

TEST_F(ParticleControllerTest, EachEffectIsRemovedAndContinuesAfterItsTimePlusTheWakeSteps) {
    ParticleController* controller = ParticleController::Instance();
    ASSERT_NE(controller, nullptr);
    for (const TimedEffect& effect : kTimedEffects) {
        SCOPED_TRACE(effect.name);
        bool done = false;
        effect.play(*controller, [&] { done = true; });
        auto effects = Effects(controller);
        // Exactly one child also proves that the effect of the row before is gone.
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->Name(), effect.tag);
        // The reference turns false once the object is destroyed, which a raw pointer could not
        // show.
        engine::Ref<engine::GameObject> instance(effects[0]);

        const double took = SecondsUntil(done);
        EXPECT_TRUE(done);
        // BoxBlast, for example, is due after 2.0 + 0.1 = 2.1 seconds, give or take two frames,
        // about 0.033 seconds.
        EXPECT_NEAR(took, effect.deleteAfter + 0.1, 2 * kFrame);
        // The continuation and the removal need not show in the same frame, so the reference is
        // checked one step later.
        Step();
        EXPECT_FALSE(instance) << "removed when its time is up";
    }
}

TEST_F(ParticleControllerTest, AnEffectWakesInTwoStepsAndThenPlays) {
    ParticleController* controller = ParticleController::Instance();
    controller->OnItemPopUp({2, 1, 0}, {}, {});
    engine::GameObject* effect = Effects(controller).at(0);
    auto* system = effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(effect->GetTransform()->Position(), Vector3(2, 1, 0));
    // The copy is placed at once but is still switched off.
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(system->IsPlaying());
    // Four frames, about 0.067 seconds, are enough for the first stage, which switches the object
    // on. Eight, about 0.133 seconds, cover the second, which starts the system. Both checks
    // depend on the wake delays, so a change there means new counts here.
    Step(4);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_FALSE(system->IsPlaying());
    Step(4);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_GT(system->ParticleCount(), 0);
}

TEST_F(ParticleControllerTest, AMissingTagStillRunsTheContinuationOnTimeWithOneLogLine) {
    testsupport::LogCapture log;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Added by hand, this controller has no elements, so every tag is missing.
    auto* controller = holder->AddComponent<ParticleController>();
    ParticleController::SetInstance(controller);
    ASSERT_TRUE(controller->Particles.empty());

    int calls = 0;
    bool first = false;
    controller->OnDrag([&] {
        first = true;
        ++calls;
    });
    // The second miss on the same tag must still run its own continuation, but must not log again.
    controller->OnDrag([&] { ++calls; });
    EXPECT_TRUE(Effects(controller).empty());
    // The 0.5 seconds of OnDrag plus the 0.1 of waking are waited out although no effect was made.
    EXPECT_NEAR(SecondsUntil(first), 0.6, 2 * kFrame);
    // Leaves the second call, started in the same frame as the first, a few frames to finish.
    Step(3);
    EXPECT_EQ(calls, 2);
    int lines = 0;
    // Each comparison adds 0 or 1, so the sum is the number of lines that name the quoted tag.
    for (const auto& line : log.Lines()) lines += line.find("\"drag\"") != std::string::npos;
    EXPECT_EQ(lines, 1) << "reported once per tag";

    // The finish screen's continuation does not hang on a holder without its celebration.
    bool finished = false;
    controller->PerformCelebration([&] { finished = true; });
    // The same 2.6 seconds as in the celebration test with all elements present.
    EXPECT_NEAR(SecondsUntil(finished), 2.6, 2 * kFrame);
}

TEST_F(ParticleControllerTest, TagsMatchExactlyAndTheFirstElementWins) {
    ParticleController* controller = ParticleController::Instance();
    // Differs from the stored tag only in the case of one letter, and that is enough to find
    // nothing.
    EXPECT_EQ(controller->FindElement("Drag"), nullptr);
    EXPECT_EQ(controller->FindElement(ParticleController::Box_Blast), nullptr) << "BoxBlast plays blast_small";
    auto other = std::make_shared<const engine::Template>(
        "Other", [](engine::Transform* parent) { return engine::GameObject::Create("other", parent); });
    // Appended behind the holder's own "pop" element, so a lookup that let the last one win would
    // return this template.
    controller->Particles.push_back({other, "pop"});
    EXPECT_NE(controller->FindElement("pop")->Particle, other);
}

TEST_F(ParticleControllerTest, TheHolderCarriesEveryTagTheAppPlays) {
    ParticleController* controller = ParticleController::Instance();
    for (const char* tag :
         {"drag", "pop", "music_notes", "blast_small", "FountainRight", "FountainLeft", "Celebration"}) {
        SCOPED_TRACE(tag);
        const ParticleElements* element = controller->FindElement(tag);
        ASSERT_NE(element, nullptr);
        ASSERT_NE(element->Particle, nullptr);
        // Each template is built and not just looked up, since an entry could exist and still make
        // an object without a particle system.
        engine::GameObject* copy = element->Particle->Instantiate();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetComponent<engine::ParticleSystem>(), nullptr);
    }
}

TEST_F(ParticleControllerTest, TheInstanceIsMadeFromItsTemplateOnceAndLivesAcrossScenes) {
    ParticleController* controller = ParticleController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetGameObject()->Name(), "ParticleController");
    // The persistent container is what should carry the controller and its effects through the
    // scene change below.
    EXPECT_EQ(controller->GetTransform()->Parent(), SingletonContainers::Persistant()->GetTransform());
    EXPECT_EQ(ParticleController::Instance(), controller);

    bool done = false;
    // BoxBlast needs about 2.1 seconds, far more than the one frame Enter steps, so the scene
    // changes while the effect is alive and its continuation has to run in the new scene.
    controller->BoxBlast({0, 0, 0}, [&] { done = true; });
    Enter("LearningWheelActivity");
    EXPECT_EQ(ParticleController::Instance(), controller);
    EXPECT_EQ(Effects(controller).size(), 1u) << "effects are not removed by a scene change";
    SecondsUntil(done);
    EXPECT_TRUE(done);
}

TEST_F(ParticleControllerTest, ScaleStartsAtTwoAndReachesTheAskedOrTheTemplateSizeInATenth) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* controller = holder->AddComponent<ParticleController>();
    auto small = std::make_shared<const engine::Template>("Particles/small", [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("small", parent);
        // A size of its own that differs from the starting 2 and from a plain 1, so the template's
        // scale can be recognised when it is reached.
        root->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        root->AddComponent<engine::ParticleSystem>()->settings.playOnAwake = false;
        return root;
    });
    controller->Particles = {{small, "drag"}};

    struct Case {
        Vector3 asked;
        Vector3 reached;
    };
    // Asking for zero means the template's own size, so the first effect shrinks from 2 to 0.5.
    // The second stays at 2 and the third grows to 3.
    for (const Case& c :
         {Case{{0, 0, 0}, {0.5f, 0.5f, 0.5f}}, Case{{2, 2, 2}, {2, 2, 2}}, Case{{3, 3, 3}, {3, 3, 3}}}) {
        controller->OnItemPopUp({1, 0, 0}, c.asked, {});
        // Effects of the earlier cases are still alive, each case taking only seven frames of a
        // lifetime of about 0.6 seconds, so the newest one is the last child.
        engine::Transform* effect = controller->GetTransform()->Children().back();
        EXPECT_EQ(effect->LocalScale(), Vector3(2, 2, 2));
        // Seven frames are about 0.117 seconds, just past the tenth in which the scale changes.
        Step(7);
        EXPECT_NEAR(effect->LocalScale().x, c.reached.x, 1e-4);
        EXPECT_NEAR(effect->LocalScale().z, c.reached.z, 1e-4);
    }
}

TEST_F(ParticleControllerTest, TheCelebrationRunsFountainsThenConfettiAndContinuesAfterAboutTwoPointSixSeconds) {
    // The positions below are worked out from this resolution, so it is fixed before the effects
    // start.
    engine::Screen::Current()->SetResolution(1280, 720);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3.6f);
    ParticleController* controller = ParticleController::Instance();

    bool done = false;
    controller->PerformCelebration([&] { done = true; });
    auto effects = Effects(controller);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->Name(), "FountainRight");
    EXPECT_EQ(effects[1]->Name(), "FountainLeft");
    // The divisions are between integers: 720 / 25 is 28, 1280 / 25 is 51 and 720 / 30 is 24.
    // Working with fractions, such as 28.8, would give other world positions.
    const Vector3 right = camera->ScreenToWorldPoint({1280, 720 / 25, 0});
    const Vector3 left = camera->ScreenToWorldPoint({1280 / 25, 720 / 30, 0});
    EXPECT_EQ(effects[0]->GetTransform()->Position(), right);
    EXPECT_EQ(effects[1]->GetTransform()->Position(), left);

    // The confetti follows half a second after the fountains. At frame 29, about 0.483 seconds,
    // there are still two effects; at frame 31, about 0.517 seconds, there are three.
    Step(29);
    EXPECT_EQ(Effects(controller).size(), 2u);
    Step(2);
    effects = Effects(controller);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[2]->Name(), "Celebration");
    // Half the width and the full height of the screen.
    EXPECT_EQ(effects[2]->GetTransform()->Position(), camera->ScreenToWorldPoint({640, 720, 0}));
    // Enough frames for the tenth of a second in which the confetti goes to its full scale of 5.
    Step(7);
    EXPECT_EQ(effects[2]->GetTransform()->LocalScale(), Vector3(5, 5, 5));

    // The 29 + 2 + 7 = 38 frames already stepped count towards the total, which runs from the call
    // to PerformCelebration.
    const double took = 38 * kFrame + SecondsUntil(done);
    EXPECT_NEAR(took, 2.6, 2 * kFrame);
}

TEST_F(ParticleControllerTest, TwoQuickDragsMakeTwoIndependentSparkles) {
    ParticleController* controller = ParticleController::Instance();
    bool first = false;
    bool second = false;
    controller->OnDrag([&] { first = true; });
    // Six frames are a tenth of a second, so the second drag should end that much after the first.
    Step(6);
    controller->OnDrag([&] { second = true; });
    auto effects = Effects(controller);
    ASSERT_EQ(effects.size(), 2u);
    engine::Ref<engine::GameObject> a(effects[0]);
    engine::Ref<engine::GameObject> b(effects[1]);
    SecondsUntil(first);
    EXPECT_FALSE(second);
    // Gives the removal of the first effect a frame to show; the second must be untouched by it.
    Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    // What is left of the offset of 0.1 seconds; the step just taken falls within the tolerance.
    EXPECT_NEAR(SecondsUntil(second), 0.1, 2 * kFrame);
}

TEST_F(ParticleControllerTest, TheTapGuardHoldsTwoSecondsOrOneFrameInTheLearningWheel) {
    ParticleController* controller = ParticleController::Instance();
    bool ran = false;
    controller->OnClick(SceneData{}, [&] { ran = true; });
    EXPECT_TRUE(ran) << "the continuation runs at once";
    EXPECT_TRUE(controller->_isParticlesEmitted);
    // Two seconds are 120 frames: after 118 the guard still holds, and after 118 + 4 = 122 it must
    // be clear.
    Step(118);
    EXPECT_TRUE(controller->_isParticlesEmitted);
    Step(4);
    EXPECT_FALSE(controller->_isParticlesEmitted);

    // The end of any effect clears it early.
    controller->OnClickSubCategory();
    controller->OnDrag();
    // Forty frames are about 0.667 seconds, past the 0.6 of the drag but well short of the guard's
    // own 2 seconds. A cleared flag can therefore only come from the effect ending.
    Step(40);
    EXPECT_FALSE(controller->_isParticlesEmitted);

    Enter("LearningWheelActivity");
    controller->OnClickSubCategory();
    EXPECT_TRUE(controller->_isParticlesEmitted);
    // In this scene a single step is enough to clear the guard.
    Step();
    EXPECT_FALSE(controller->_isParticlesEmitted);
}

TEST_F(ParticleControllerTest, ADragFollowsThePointer) {
    ParticleController* controller = ParticleController::Instance();
    engine::Input::Current()->InjectMouseMove({300, 150});
    Step();
    // The pointer at 300, 150 becomes 3, 1.5 in world units, and no position is passed in, so it
    // has to come from the input.
    controller->PlayParticles("drag", {}, 0.5f);
    // Without a camera, 100 pixels make a world unit.
    EXPECT_EQ(Effects(controller).at(0)->GetTransform()->Position(), Vector3(3, 1.5f, 0));
}

}  // namespace
