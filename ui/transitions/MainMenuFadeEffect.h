#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A placeholder the main menu's scene may carry: it holds its two fields and does nothing.
class MainMenuFadeEffect : public engine::Component {
public:
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::GameObject> objectToMove;

    MainMenuFadeEffect() { SetReceivesFrameCalls(false); }
};
