/*
 * Builds a new recogniser at each Create, from the factory if one is set, otherwise from the
 * stored settings.
 */
#include "SpeechSystem.h"

#include "WavMicrophone.h"
#include "engine/core/World.h"

namespace engine {

std::unique_ptr<SpeechRecognizer> SpeechSystem::Create() {
    if (factory_) return factory_();
    PocketsphinxRecognizer::Settings settings;
    settings.modelRoot = settings_.modelRoot;
    settings.clock = &world_.GetClock();
    if (!settings_.microphoneWav.empty()) {
        // Captures a copy of the path, so a later Configure leaves this recogniser's file
        // unchanged.
        settings.microphone = [file = settings_.microphoneWav] { return std::make_unique<WavMicrophone>(file); };
    }
    return std::make_unique<PocketsphinxRecognizer>(world_.Queue(), std::move(settings));
}

}  // namespace engine
