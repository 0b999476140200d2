#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Text;
}

namespace Merrowin::Game::Popups {

// Asks for the microphone before a speech screen listens.
class PermissionPopup : public Popup {
public:
    static constexpr const char* kSettingsHint = "Please allow the microphone for this app in your device's settings.";

    engine::Ref<engine::Text> popupText;

    // With an action it becomes the Yes answer; without one a refused-for-good permission gets the hint.
    void SetpopupText(const std::string& msg, std::function<void()> action);
    void OnClick_Yes();
    void OnClick_No();

private:
    std::function<void()> yesAction_;
};

}  // namespace Merrowin::Game::Popups
