#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class VoiceController;
class SpeechTargetView;
class QuizTargetView;

// Relays the recogniser's final texts to the listening screen of the running scene: the quiz's in "Quiz",
// the practice one anywhere else.
class VoiceTest : public engine::Component {
public:
    engine::Ref<engine::Text> uiText;
    engine::Ref<VoiceController> voiceController;
    engine::Ref<SpeechTargetView> targetView;
    engine::Ref<QuizTargetView> quizTargetView;

    // Listens for the given answers (the current category's).
    void GetSpeech(const std::vector<std::string>& answers);
    void StopSpeech();
    void OnVoiceResult(const std::string& text);
    void OnVoiceCurrentResult(const std::string& text);
    void OnVoiceError(const std::string& text);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
