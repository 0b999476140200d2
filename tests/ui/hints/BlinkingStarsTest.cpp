/*
 * Checks a star that starts invisible with a random turn and uniform scale, fades in faintly after
 * a second, then glows up and down until it is disabled. Time moves only through Step and Seconds,
 * so each test creates the star, steps one frame to start it, and then samples its alpha.
 */
#include "ui/hints/BlinkingStars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "HintTest.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace {

class BlinkingStarsTest : public hinttest::HintTest {
public:
    engine::Image* MakeStar() {
        engine::GameObject* star = engine::RectTransform::CreateObject("Star");
        auto* image = star->AddComponent<engine::Image>();
        star->AddComponent<BlinkingStars>();
        return image;
    }
};

TEST_F(BlinkingStarsTest, EachStarAppearsInvisibleAtARandomWholeTurnAndSize) {
    std::set<float> turns;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        // A fixed seed makes each star repeatable, and thirty different seeds let the range checks
        // see many draws.
        engine::Random::InitState(seed);
        engine::Image* image = MakeStar();
        Step();
        const engine::Transform* t = image->GetTransform();
        const float degrees = t->LocalEulerAngles().z;
        EXPECT_EQ(degrees, std::floor(degrees)) << "a whole number of degrees";
        EXPECT_GE(degrees, -90.0f);
        EXPECT_LT(degrees, 90.0f);
        const engine::Vector3 scale = t->LocalScale();
        EXPECT_GE(scale.x, 0.5f);
        EXPECT_LE(scale.x, 1.0f);
        EXPECT_EQ(scale.x, scale.y) << "uniform";
        EXPECT_EQ(scale.x, scale.z);
        EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
        turns.insert(degrees);
        engine::Object::DestroyImmediate(image->GetGameObject());
    }
    EXPECT_GT(turns.size(), 1u) << "the turn is random";
}

TEST_F(BlinkingStarsTest, FadesInFaintlyAfterASecondThenGlowsWithoutEndUntilDisabled) {
    engine::Random::InitState(7);
    engine::Image* image = MakeStar();
    Step();
    Seconds(0.9);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f) << "the first second is dark";
    // The dark second and the 0.3 s fade end at 1.3 s. This sample at about 1.35 s comes just
    // after, before the glow has moved far from the faint level.
    Seconds(0.45);  // the 0.3 s fade has ended
    const float faint = image->Alpha();
    EXPECT_GE(faint, 0.1f);
    EXPECT_LE(faint, 0.3f);

    Seconds(20);
    EXPECT_TRUE(engine::TweenManager::Current().IsTweeningTarget(image)) << "the glow loops without end";
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        lowest = std::min(lowest, image->Alpha());
        highest = std::max(highest, image->Alpha());
    }
    // The limits leave some slack, because a frame need not land exactly on the brightest or
    // darkest moment.
    EXPECT_GT(highest, 0.55f) << "it glows up towards 0.6";
    EXPECT_LT(lowest, 0.35f) << "and back down towards the faint alpha";

    image->GetGameObject()->GetComponent<BlinkingStars>()->SetEnabled(false);
    // Disabling must end the tween where it stands, so the alpha is neither reset nor run to its
    // end.
    const float held = image->Alpha();
    Seconds(2);
    EXPECT_FLOAT_EQ(image->Alpha(), held);
    EXPECT_FALSE(engine::TweenManager::Current().IsTweeningTarget(image));
}

}  // namespace
