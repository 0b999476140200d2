/*
 * Connects one recogniser to class-wide events. Waking creates it, sets its replies and starts it;
 * after that, listening runs are opened and closed through it, and each reply is logged and raised
 * to the subscribers. Without a recogniser the calls do nothing and listening reads false.
 */
#include "letters_speech/voice/VoiceController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/speech/SpeechSystem.h"
#include "foundation/state/LocalDataManager.h"

VoiceController::VoiceController() = default;
// Defined here, where the recogniser's type is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
VoiceController::~VoiceController() = default;

void VoiceController::Awake() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    plugin_ = world->Service<engine::SpeechSystem>().Create();
    // Set before the start, so a reply raised while starting already has a receiver. The lambdas
    // hold a bare this, so the recogniser must not outlive this component.
    plugin_->SetReplies({[this](const std::string& text) { OnVoiceResult(text); },
                         [this](const std::string& text) { OnVoiceCurrentResult(text); },
                         [this](const std::string& text) { OnErrorResult(text); }});
    plugin_->StartPlugin();
}

void VoiceController::OnDestroy() { plugin_.reset(); }

void VoiceController::GetSpeech(const std::vector<std::string>& answers) {
    if (!plugin_) return;
    auto* data = LocalDataManager::Instance();
    // With no save data at hand the run listens in English.
    plugin_->StartSpeaking(answers, data ? data->SaveData().CurrentLanguage : std::string("English"));
}

void VoiceController::StopSpeech() {
    if (plugin_) plugin_->StopSpeaking();
}

bool VoiceController::IsListening() const { return plugin_ && plugin_->IsListening(); }

void VoiceController::OnVoiceResult(const std::string& text) {
    engine::Log::AppInfo("OnVoiceResult: " + text);
    resultRecieved.Invoke(text);
}

void VoiceController::OnVoiceCurrentResult(const std::string& text) {
    engine::Log::AppInfo("OnVoiceCurrentResult: " + text);
    currentResultRecieved.Invoke(text);
}

// The same text arriving three times gives one warning but three events.
void VoiceController::OnErrorResult(const std::string& text) {
    // One line per kind of error whatever the log switch says: a silent recogniser is no mystery then,
    // and a missing model does not fill the log window after window.
    if (loggedErrors_.insert(text).second) engine::Log::Warning("speech: " + text);
    errorRecieved.Invoke(text);
}
