#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Text;
}

namespace Merrowin::Game::Popups {

// "Let's decorate!" between the making and the decorating phases of a game.
class DecoratePopup : public Popup {
public:
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::GameObject> LetsGo;

    void OnClick_LetsGo();
    void SetPopupText(const std::string& msg);
};

}  // namespace Merrowin::Game::Popups
