/*
 * Checks when a voice-over component speaks through the shared sound controller: on being shown,
 * on a click, or not at all with sound off. The fixture creates the controller first, then builds
 * each voice on an inactive object and activates it once it is set up. Whether something is
 * narrated is read from the controller's narration source.
 */
#include "ui/audio/VoiceOverManager.h"

#include <gtest/gtest.h>

#include "AudioTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

class VoiceOverManagerTest : public uitest::AudioTest {
public:
    VoiceOverManagerTest() {
        sounds = MerrowinAudioController::Create(nullptr);
        Step();
    }
    VoiceOverManager* Voice(SoundPlayedFrom from, bool withButton) {
        auto* object = engine::GameObject::Create("Voice");
        // Kept inactive while the fields are filled in, so that the component wakes with its mode
        // and clip already set. On an active object it would be enabled before either was there.
        object->SetActive(false);
        if (withButton) object->AddComponent<engine::Button>();
        auto* voice = object->AddComponent<VoiceOverManager>();
        voice->soundPlayedFrom = from;
        voice->audioClip = Clip("Narration", 2.0);
        object->SetActive(true);
        return voice;
    }
    bool Narrating() { return sounds->GameNarration->IsPlaying(); }

    MerrowinAudioController* sounds = nullptr;
};

TEST_F(VoiceOverManagerTest, APopupVoicePlaysWhenItShows) {
    Voice(SoundPlayedFrom::popup, false);
    // Checked without a step: the narration starts during the activation itself.
    EXPECT_TRUE(Narrating());
}

TEST_F(VoiceOverManagerTest, AButtonVoicePlaysOnItsClickOnly) {
    auto* voice = Voice(SoundPlayedFrom::button, true);
    Step();
    EXPECT_FALSE(Narrating());
    voice->button->OnClick().Invoke();
    EXPECT_TRUE(Narrating());
}

TEST_F(VoiceOverManagerTest, WithSoundOffNothingIsNarrated) {
    SetSwitch(Layer::Sound, false);
    // The controller caches the switches, so without this call it would still narrate.
    sounds->UpdateSettings();
    Voice(SoundPlayedFrom::popup, false);
    EXPECT_FALSE(Narrating());
}

TEST_F(VoiceOverManagerTest, ItsCompanionObjectGoesWithIt) {
    auto* voice = Voice(SoundPlayedFrom::none, false);
    // Held through a Ref, which turns false once the object is destroyed; a raw pointer could not
    // tell.
    engine::Ref<engine::GameObject> companion = engine::GameObject::Create("Companion");
    voice->obj = companion;
    engine::Object::Destroy(voice->GetGameObject());
    // Destruction takes effect with the frame, so the companion is looked at only after a step.
    Step();
    EXPECT_FALSE(companion);
}

}  // namespace
