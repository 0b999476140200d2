#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
}

namespace Merrowin::Game::Popups {

// Asks the parent to update the app; placed in a scene, opened by nothing yet.
class VersionCheckingPopup : public Popup {
public:
    static constexpr const char* kUpdatePage = "https://www.example.com/merrowin/update";

    engine::Ref<engine::Button> yesButton;

    void OnClick_Yes();
    void OnClick_No();
    void SetUI(std::function<void()> onClose);

protected:
    void Awake() override;
};

}  // namespace Merrowin::Game::Popups
