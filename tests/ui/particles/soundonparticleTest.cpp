/*
 * Checks that the two sound components start the audio source on their object when it is switched
 * on and stop it when it is switched off, one playing once and the other looping.
 */
#include "ui/particles/soundonparticle.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "ui/particles/soundonparticleloop.h"

namespace {

class soundonparticleTest : public testsupport::WorldTest {
public:
    // Returns the object still switched off, so the test's own SetActive call is what sets the
    // sound going.
    template <class Sound>
    engine::AudioSource* MakeParticleObject() {
        engine::GameObject* object = engine::GameObject::Create("Sparkle");
        object->SetActive(false);
        auto* source = object->AddComponent<engine::AudioSource>();
        // With this off, playback can only come from the Sound component.
        source->SetPlayOnAwake(false);
        // Five seconds long, so the tone cannot run out by itself before the object is switched
        // off.
        source->SetClip(engine::AudioClip::Tone("sparkle", 880, 5.0));
        object->AddComponent<Sound>();
        return source;
    }
};

// The sound follows the particle object alone, whatever the settings say.
TEST_F(soundonparticleTest, PlaysWhileTheObjectIsEnabled) {
    engine::AudioSource* source = MakeParticleObject<soundonparticle>();
    source->GetGameObject()->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->Loop());
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(soundonparticleTest, TheLoopingKindLoopsWhileEnabled) {
    engine::AudioSource* source = MakeParticleObject<soundonparticleloop>();
    source->GetGameObject()->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
