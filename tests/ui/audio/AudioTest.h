#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "foundation/state/LocalDataManager.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/audio/AudioController.h"

namespace uitest {

// A world with a state record in a temporary folder, whose mix goes nowhere but where a test sends it.
class AudioTest : public testsupport::FoundationTest {
public:
    using Layer = AudioController::EAudioLayer;

    AudioTest() { world.Service<engine::AudioSystem>().SetDeviceOutput(false); }

    static void SetSwitch(Layer layer, bool on) {
        LocalDataManager::Instance()->SaveData().ToggleMusicOrSoundSetting(layer, on);
    }
    static void SetSwitches(bool sound, bool music) {
        SetSwitch(Layer::Sound, sound);
        SetSwitch(Layer::Music, music);
    }
    static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, double seconds = 0.5,
                                                         double frequency = 440) {
        return engine::AudioClip::Tone(name, frequency, seconds);
    }
};

}  // namespace uitest
