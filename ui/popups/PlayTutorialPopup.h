#pragma once

#include "ui/popups/Popup.h"

namespace Merrowin::Game::Popups {

// "Shall I show you how?" behind the tutorial buttons of the games.
class PlayTutorialPopup : public Popup {
public:
    void OnClick_Yes();
    void OnClick_No();
};

}  // namespace Merrowin::Game::Popups
