#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/popups/Popup.h"

namespace engine {
class Text;
}

namespace Merrowin::Game::Popups {

// Asks for the microphone before a speech screen listens. Yes runs the caller's action, or asks the
// platform for the microphone; the answer is remembered for the run in MerrowinAudioController, so a
// refused microphone gets the settings hint next time.
class PermissionPopup : public Popup {
public:
    static constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";
    static constexpr const char* kSettingsHint =
        "Your 'microphone permission' was denied. Please enable 'MICROPHONE' in 'Settings > Apps > MossyPip > "
        "Permissions'.";
    static constexpr const char* kStillMissing =
        "Microphone permission is required. Please grant permission and restart the application.";
    static constexpr const char* kGrantedKey = "Speech_Recognition_Permission_Granted";
    static constexpr const char* kNeverAskKey = "Microphone_NeverAsk";

    engine::Ref<engine::Text> popupText;

    // With an action it becomes the Yes answer; without one a refused microphone gets the settings hint.
    void SetpopupText(const std::string& msg, std::function<void()> action);
    void OnClick_Yes();
    void OnClick_No();
    void CheckAndRequestMicrophonePermission();

protected:
    void Start() override;

private:
    std::function<void()> yesAction_;
};

}  // namespace Merrowin::Game::Popups
