#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
}

namespace Merrowin::Game::Popups {

// "Do you want to leave?" of the games and the main menu: pauses the game behind it while shown.
class QuitPopup : public Popup {
public:
    engine::Ref<engine::Button> YesButton;
    engine::Ref<engine::Button> NoButton;

    void OnClick_Yes();
    void OnClick_No();
    // With a callback, Yes runs only that callback.
    void SetUI(std::function<void()> onClose);

protected:
    void Awake() override;
    void Start() override;

private:
    static void ShowPointerUnlessFirstPhase();
};

}  // namespace Merrowin::Game::Popups
