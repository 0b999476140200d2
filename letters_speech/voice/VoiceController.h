#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace engine {
class SpeechRecognizer;
}

// Drives the scene's recogniser: made when the scene starts, told to listen and to stop, and its replies
// raised as the class-wide events, on the main thread. Each run listens for the current category's
// accepted answers only. The recogniser (and its thread) goes with this component.
class VoiceController : public engine::Component {
public:
    static inline engine::Event<const std::string&> resultRecieved;
    static inline engine::Event<const std::string&> currentResultRecieved;
    static inline engine::Event<const std::string&> errorRecieved;
    static inline const engine::RunReset runReset_ =
        engine::RunReset::Restoring(resultRecieved, currentResultRecieved, errorRecieved);

    VoiceController();
    ~VoiceController() override;

    // "StartSpeaking": one listening run for these answers in the current language.
    void GetSpeech(const std::vector<std::string>& answers);
    // "StopSpeaking"; harmless when no run is open.
    void StopSpeech();
    bool IsListening() const;

    void OnVoiceResult(const std::string& text);
    void OnVoiceCurrentResult(const std::string& text);
    void OnErrorResult(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::SpeechRecognizer> plugin_;
    std::set<std::string> loggedErrors_;
};
