#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
}  // namespace engine
class KidsSaloonMenuController;

// A styling category button: a tap while the camera zooms does nothing; otherwise it opens the category's
// items and the camera zooms onto the part of the kid they are for.
class KidsSaloonMenuItemHolder : public engine::Component {
public:
    static constexpr float kLockedAlpha = 0.45f;

    // Set in the scene.
    std::string categoryName;
    int index = 0;
    engine::Ref<engine::Button> menuButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<KidsSaloonMenuController> menu;
    // Says the category's name when it opens.
    engine::Ref<engine::AudioSource> voice;

    const std::string& CategoryName() const { return categoryName; }
    void OnMenuItemClick();
    void LockMenuItem(bool lock);
    bool Locked() const { return locked_; }

protected:
    void Start() override;

private:
    bool locked_ = false;
};
