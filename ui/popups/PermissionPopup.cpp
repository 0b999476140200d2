/*
 * Asks the microphone question and turns the answer into a flag kept outside the popup.
 * SetpopupText picks the text and the Yes action; OnClick_Yes then runs that action or falls back
 * to CheckAndRequestMicrophonePermission. The platform's answer is looked up in kAnswers and
 * stored as PermissionNeverAsk in the audio controller, where the next SetpopupText reads it.
 */
#include "ui/popups/PermissionPopup.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/MerrowinAudioController.h"

namespace Merrowin::Game::Popups {
namespace {

using Answer = platform::RuntimePermissions::Answer;

platform::RuntimePermissions* Permissions() {
    engine::World* world = engine::World::Current();
    return world ? &world->Service<platform::Platform>().Get<platform::RuntimePermissions>() : nullptr;
}

void SetNeverAsk(bool refused) {
    if (auto* audio = MerrowinAudioController::Instance()) audio->PermissionNeverAsk = refused;
}

// The three answers of the phone's dialog: what each says of the microphone from now on.
struct AnswerEffect {
    Answer answer;
    const char* log;
    bool refused;
};
// An answer without a row here is ignored without a log line, so a new value needs its own row.
constexpr AnswerEffect kAnswers[] = {
    {Answer::Granted, "PermissionCallbacks_PermissionGranted", false},
    {Answer::Denied, "PermissionCallbacks_PermissionDenied", true},
    {Answer::DeniedAndDontAskAgain, "PermissionCallbacks_PermissionDeniedAndDontAskAgain", true},
};

}  // namespace

void PermissionPopup::Start() {
    // The base Start raises onOpen, so this override has to keep the call.
    Popup::Start();
    // Written only when the key is missing, so a value stored earlier survives.
    if (!engine::PlayerPrefs::HasKey(kGrantedKey)) engine::PlayerPrefs::SetInt(kGrantedKey, 0);
    if (!engine::PlayerPrefs::HasKey(kNeverAskKey)) engine::PlayerPrefs::SetInt(kNeverAskKey, 0);
}

void PermissionPopup::SetpopupText(const std::string& msg, std::function<void()> action) {
    std::string shown = msg;
    // A caller's action takes precedence over the hint: msg is then shown even after a refusal.
    if (action) {
        yesAction_ = std::move(action);
    } else if (auto* audio = MerrowinAudioController::Instance(); audio && audio->PermissionNeverAsk) {
        shown = kSettingsHint;
    }
    if (popupText) popupText->SetText(shown);
}

void PermissionPopup::OnClick_Yes() {
    PlayClickSound();
    // The action runs from a local, so it may set a new one through SetpopupText without replacing
    // the function that is still executing.
    auto action = std::move(yesAction_);
    if (action)
        action();
    else
        CheckAndRequestMicrophonePermission();
    Close();
}

void PermissionPopup::OnClick_No() {
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->ShowBanner(0, 0);
    Close();
}

void PermissionPopup::CheckAndRequestMicrophonePermission() {
    auto* permissions = Permissions();
    // With the permission already held, no dialog appears and the flag keeps its value.
    if (!permissions || permissions->HasPermission(kMicrophone)) return;
    // The answer may come after the popup has gone; it only updates the run's flag.
    permissions->RequestPermissionAnswer(kMicrophone, [](Answer answer) {
        // Denied, for example, matches the second row: its line is logged, PermissionNeverAsk
        // becomes true and kStillMissing follows. Granted sets the flag back to false.
        for (const AnswerEffect& effect : kAnswers) {
            if (effect.answer != answer) continue;
            engine::Log::AppInfo(std::string(effect.log) + ": " + kMicrophone);
            SetNeverAsk(effect.refused);
            if (effect.refused) engine::Log::AppInfo(kStillMissing);
        }
    });
}

}  // namespace Merrowin::Game::Popups
