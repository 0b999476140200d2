/*
 * Taps the main menu's toys and follows their effects, cool-downs and analytics lines over
 * simulated time. MakeToys builds a controller of either type with the parts the cases share, and
 * a case adds its own bee, sheep or fire. Logged then counts the taps that reached the captured
 * log, which tells an ignored tap from one that was taken.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "main_menu/scenery/HopscapeMainmenuAnimationController.h"
#include "main_menu/scenery/MossyPipParallaxAnimationController.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/transitions/TweenHop.h"

namespace {

using engine::GameObject;

class MainmenuToyControllerTest : public testsupport::WorldTest {
public:
    // Logged depends on the analytics lines in the captured log, so the run report is on for the
    // length of a case and off again afterwards.
    MainmenuToyControllerTest() { engine::Log::SetRunReportEnabled(true); }
    ~MainmenuToyControllerTest() override { engine::Log::SetRunReportEnabled(false); }

    static engine::ParticleSystem* Effect(const char* name) {
        GameObject* object = GameObject::Create(name);
        // The object stays inactive until playOnAwake is off; added to an active object, the
        // system could start before the setting is changed, and the IsPlaying checks would mean
        // nothing.
        object->SetActive(false);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->settings.playOnAwake = false;
        object->SetActive(true);
        return system;
    }
    long long Logged(const std::string& element) const {
        // Compares whole lines, so "sheep_1" and "sheep_2" are counted apart.
        const std::string line = "[analytics] mainmenu_parallax_element selected " + element;
        return std::count(log.Lines().begin(), log.Lines().end(), line);
    }
    template <class T>
    T* MakeToys() {
        auto* toys = GameObject::Create("Toys")->AddComponent<T>();
        toys->Bomb = GameObject::Create("Bomb");
        toys->BombSparkEffect = Effect("Sparks");
        // The number of fireworks sets the length of the bomb's show: three at one second each
        // after a 1.5 s lead give 4.5 s.
        for (int i = 0; i < 3; ++i) toys->Fireworks.push_back(Effect("Firework"));
        toys->Snow = Effect("Snow");
        toys->SnowMan = GameObject::Create("SnowMan");
        return toys;
    }

    testsupport::LogCapture log;
};

TEST_F(MainmenuToyControllerTest, TheBombIgnoresTapsDuringItsFireworksAndIsLiveAgainAfterTheLast) {
    auto* toys = MakeToys<HopscapeMainmenuAnimationController>();
    Step();
    toys->OnclickBomb();
    EXPECT_EQ(Logged("bomb"), 1);
    EXPECT_FLOAT_EQ(toys->Bomb->GetTransform()->LocalScale().x, MainmenuToyController::kBombPressedScale);
    EXPECT_TRUE(toys->BombSparkEffect->IsPlaying());
    Seconds(1.0);
    toys->OnclickBomb();
    EXPECT_EQ(Logged("bomb"), 1) << "a tap during the show does nothing";
    // Now at 1.6 s, past the first firework at 1.5 s and well before the second at 2.5 s.
    Seconds(0.6);
    EXPECT_TRUE(toys->Fireworks[0]->IsPlaying()) << "the first firework goes up at 1.5 s";
    EXPECT_FALSE(toys->Fireworks[1]->IsPlaying());
    Seconds(2.8);  // 4.4 s: the last firework still burns
    EXPECT_TRUE(toys->BombButtonClicked);
    Seconds(0.2);  // 1.5 s + 3 x 1 s
    EXPECT_FALSE(toys->BombButtonClicked);
    EXPECT_FALSE(toys->BombSparkEffect->IsEmitting());
    // The second logged tap proves that the bomb takes taps again, beyond the flag being cleared.
    toys->OnclickBomb();
    EXPECT_EQ(Logged("bomb"), 2);
}

TEST_F(MainmenuToyControllerTest, TheBeeLogsEveryTapButFliesOncePerCoolDown) {
    auto* toys = MakeToys<HopscapeMainmenuAnimationController>();
    toys->Bee = GameObject::Create("Bee");
    Step();
    toys->OnClickBee();
    Seconds(1.0);
    const engine::Vector3 flying = toys->Bee->GetTransform()->LocalPosition();
    EXPECT_NE(flying.x, 0.0f);
    // This tap at 1 s is logged but must not restart the flight or the cool-down. If it did, the
    // bee would not be home at 6.5 s, nor free again at 7.1 s.
    toys->OnClickBee();
    EXPECT_EQ(Logged("bee"), 2);
    Seconds(5.5);
    EXPECT_NEAR(toys->Bee->GetTransform()->LocalPosition().x, 0.0f, 1e-3) << "home after one round";
    EXPECT_TRUE(toys->BeeIsClicked);
    Seconds(0.6);  // 7 s after the first tap
    EXPECT_FALSE(toys->BeeIsClicked);
}

TEST_F(MainmenuToyControllerTest, TheSheepTrotsWhenItCanAndOnlyBleatsOtherwise) {
    auto* toys = MakeToys<HopscapeMainmenuAnimationController>();
    toys->Sheep = GameObject::Create("Sheep");
    Step();
    // Neither sheepAnimator nor SheepTarget is set yet, so the tap takes the sound-only branch,
    // which logs a different element name.
    toys->PlaySheepAudio();
    EXPECT_EQ(Logged("sheep_2"), 1) << "no walk or target: only its sound";
    toys->SheepTarget = GameObject::Create("Home");
    toys->SheepTarget->GetTransform()->SetPosition({40, 0, 0});
    auto* walk = toys->Sheep->AddComponent<TweenHop>();
    walk->to = {150, 0, 0};
    // Starts disabled so that an enabled walk later on can be put down to the controller.
    walk->SetEnabled(false);
    toys->sheepAnimator = walk;
    toys->PlaySheepAudio();
    // A second tap during the trot is logged too, yet the trot still ends on the first tap's
    // schedule.
    toys->PlaySheepAudio();
    EXPECT_EQ(Logged("sheep_1"), 2);
    Seconds(1.0);
    EXPECT_TRUE(walk->Enabled());
    Seconds(4.8);  // 0.2 + 2 + 2.5 + 1 s
    EXPECT_FALSE(walk->Enabled());
    EXPECT_FALSE(toys->SheepIsClicked);
    // The sheep ends at SheepTarget's 40 and not at the walk's own goal of 150, so the controller
    // places it there once the walk is over.
    EXPECT_EQ(toys->Sheep->GetTransform()->Position(), (engine::Vector3{40, 0, 0}));
}

TEST_F(MainmenuToyControllerTest, MossyPipLightsTheBonfireAndSpinsTheSnowmanOnlyWhenComingBackFromAnActivity) {
    // Filled by the scene builder at each load, so after LoadScene it refers to the toys of the
    // new scene.
    engine::Ref<MossyPipParallaxAnimationController> toys;
    engine::SceneRegistry::Register(UISceneLoader::kMainMenuScene, [&] {
        toys = MakeToys<MossyPipParallaxAnimationController>();
        toys->FireEffect = Effect("Fire");
    });
    engine::SceneRegistry::Register("Splash", [] {});
    auto& scenes = world.Service<engine::SceneManager>();
    struct Case {
        const char* from;
        bool lit;
    };
    for (const Case& c : {Case{"Splash", false}, Case{"BakeryMain", true}}) {
        // Lines from the previous row would otherwise add to this row's counts.
        log.Clear();
        // Has to be set before the load, because the toys decide during their first frames whether
        // the player came back from an activity.
        UISceneLoader::Instance()->PreviousSceneName = c.from;
        scenes.LoadScene(UISceneLoader::kMainMenuScene);
        Step(2);
        ASSERT_TRUE(toys);
        EXPECT_EQ(toys->FireEffect->IsPlaying(), c.lit) << c.from;
        EXPECT_EQ(Logged("snowman"), c.lit ? 1 : 0) << c.from;
        toys->OnClickBornFire();
        // After "BakeryMain" the fire already burns and the tap logs nothing; after "Splash" it is
        // out, so the tap is taken and logged once.
        EXPECT_EQ(Logged("bornfire"), c.lit ? 0 : 1) << c.from << ": a burning fire takes no tap";
        Seconds(10.0);
        if (c.lit) {
            EXPECT_FALSE(toys->FireEffect->IsEmitting()) << "out 10 s later";
        }
    }
}

}  // namespace
