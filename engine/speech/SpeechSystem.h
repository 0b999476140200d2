#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "PocketsphinxRecognizer.h"
#include "SpeechRecognizer.h"

namespace engine {

class World;

// The world's speech service: makes the recogniser a speech scene listens through. Without a test's
// factory that is pocketsphinx, hearing the SDL capture device, or the WAV file `--microphone` names.
//
// Switches read (handed in by the app through Configure): `--microphone FILE.wav`.
class SpeechSystem {
public:
    struct Settings {
        std::filesystem::path microphoneWav;  // empty: the capture device
        std::filesystem::path modelRoot = PocketsphinxRecognizer::kModelRoot;
    };
    using Factory = std::function<std::unique_ptr<SpeechRecognizer>()>;

    explicit SpeechSystem(World& world) : world_(world) {}

    void Configure(Settings settings) { settings_ = std::move(settings); }
    const Settings& GetSettings() const { return settings_; }
    // Tests put a double in place; an empty factory brings pocketsphinx back.
    void UseFactory(Factory factory) { factory_ = std::move(factory); }

    std::unique_ptr<SpeechRecognizer> Create();

private:
    World& world_;
    Settings settings_;
    Factory factory_;
};

}  // namespace engine
