/*
 * Plays sprite and audio tweens on real components and reads the components back after a fixed
 * number of frames. The fixture steps 60 frames per second, so a 0.5 s fade needs 30 steps.
 */
#include "engine/tween/ComponentTweens.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TweenFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace {

class ComponentTweensTest : public tweentest::TweenFixture {};

TEST_F(ComponentTweensTest, SpriteFadeAndColourReachTheirEndAndKeepTheOtherChannels) {
    auto* sprite = engine::GameObject::Create("s")->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1, 0.5f, 0, 1});
    engine::ComponentTweens::Fade(sprite, 0.0f, 0.5).SetEase(engine::Ease::Linear);
    Step(15);
    // Halfway through the 30 frames a linear fade from 1 to 0 stands at 0.5, while green keeps its
    // 0.5.
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.5f);
    Step(15);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
    engine::ComponentTweens::ColorTo(sprite, {0, 0, 1, 1}, 0.25);
    Step(15);
    EXPECT_FLOAT_EQ(sprite->GetColor().b, 1.0f);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 0.0f);
}

TEST_F(ComponentTweensTest, VolumeFadeDiesWithItsSource) {
    auto* source = engine::GameObject::Create("a")->AddComponent<engine::AudioSource>();
    source->SetVolume(1.0f);
    auto handle = engine::ComponentTweens::Fade(source, 0.0f, 1.0);
    Step(30);
    EXPECT_LT(source->Volume(), 1.0f);
    engine::Object::DestroyImmediate(source->GetGameObject());
    // The source is gone by now, so from here the test reads the handle and no longer the pointer.
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(ComponentTweensTest, AMissingComponentGivesAnEmptyHandleAndALogLine) {
    testsupport::LogCapture log;
    // The cast picks the sprite overload; a bare nullptr would fit the audio one as well.
    EXPECT_FALSE(engine::ComponentTweens::Fade(static_cast<engine::SpriteRenderer*>(nullptr), 0.0f, 1.0));
    EXPECT_TRUE(log.Contains("sprite fade"));
}

}  // namespace
