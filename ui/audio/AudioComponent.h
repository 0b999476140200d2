#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "ui/audio/AudioController.h"

// One tagged clip of a scene's AudioComponentData. PlayOnAwake, DoLoop and AudioLayer travel with the
// record; playback reads none of them and always checks the Sound switch.
struct AudioComponent {
    std::string CustomTriggerTag;
    bool PlayOnAwake = true;
    bool DoLoop = true;
    AudioController::EAudioLayer AudioLayer = AudioController::EAudioLayer::Sound;
    std::shared_ptr<const engine::AudioClip> ClipToPlay;
    // Used by PlayAudioByTag; 0 or less means 1.
    float Volume = 1.0f;
};
