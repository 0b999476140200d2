#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

// The panel of vase looks: a tapped look goes to whichever vase opened the panel, and the panel closes.
class VasePanel : public engine::Component {
public:
    std::function<void(const engine::SpritePtr&)> action;

    void OnButtonClick(const engine::SpritePtr& sprite);
};
