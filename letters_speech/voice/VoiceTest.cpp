/*
 * Sits between the recogniser's events and the screen that checks the child's word. While enabled
 * it is subscribed to the three voice events; a final text is shown and then checked by one target
 * view, while partial texts and errors are only logged. Requests to listen or stop go the other
 * way, to the controller on the same object unless another was assigned.
 */
#include "letters_speech/voice/VoiceTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "letters_speech/speech_practice/SpeechTargetView.h"
#include "letters_speech/speech_quiz/QuizTargetView.h"
#include "letters_speech/voice/VoiceController.h"
#include "engine/scene/SceneManager.h"

namespace {

// Empty when there is no scene manager, which sends results down the practice branch.
std::string ActiveSceneName() {
    auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->GetActiveScene().Name() : std::string();
}

}  // namespace

void VoiceTest::Start() {
    if (!voiceController) voiceController = GetGameObject()->GetComponent<VoiceController>();
}

void VoiceTest::OnEnable() {
    VoiceController::resultRecieved.Add(this, &VoiceTest::OnVoiceResult);
    VoiceController::currentResultRecieved.Add(this, &VoiceTest::OnVoiceCurrentResult);
    VoiceController::errorRecieved.Add(this, &VoiceTest::OnVoiceError);
}

// Mirrors the subscriptions one for one. The events are static and can outlive this component, so
// a leftover entry would call into a disabled or destroyed object.
void VoiceTest::OnDisable() {
    VoiceController::resultRecieved.Remove(this, &VoiceTest::OnVoiceResult);
    VoiceController::currentResultRecieved.Remove(this, &VoiceTest::OnVoiceCurrentResult);
    VoiceController::errorRecieved.Remove(this, &VoiceTest::OnVoiceError);
}

void VoiceTest::GetSpeech(const std::vector<std::string>& answers) {
    // Looked up here as well as in Start, because a caller may ask to listen before Start has run.
    if (!voiceController) voiceController = GetGameObject()->GetComponent<VoiceController>();
    if (voiceController) voiceController->GetSpeech(answers);
}

void VoiceTest::StopSpeech() {
    if (!voiceController) voiceController = GetGameObject()->GetComponent<VoiceController>();
    if (voiceController) voiceController->StopSpeech();
}

void VoiceTest::OnVoiceResult(const std::string& text) {
    engine::Log::AppInfo("VoiceTest result: " + text);
    if (uiText) uiText->SetText(text);
    // In "Quiz" an unassigned quiz view means the text is dropped; it does not fall through to the
    // practice view.
    if (ActiveSceneName() == "Quiz") {
        if (quizTargetView) quizTargetView->CheckForTargetWord(text);
    } else if (targetView) {
        targetView->CheckForTargetWord(text);
    }
}

void VoiceTest::OnVoiceCurrentResult(const std::string& text) { engine::Log::AppInfo("VoiceTest partial: " + text); }

void VoiceTest::OnVoiceError(const std::string& text) { engine::Log::AppInfo("VoiceTest error: " + text); }
