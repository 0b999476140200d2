#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace com::Merrowin::Events {
class MerrowinDrag;
}

// One slot of the salon's tool strip: locked it is faded and its drag relay off.
class KidsSaloonSubMenuItemHolder : public engine::Component {
public:
    static constexpr float kLockedAlpha = 0.5f;

    // Set in the scene.
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Image> submenuImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<com::Merrowin::Events::MerrowinDrag> dragItem;
    // Says the tool's name when the slot is pressed.
    engine::Ref<engine::AudioSource> voice;

    std::string ItemName() const;
    void LockMenuItem(bool shouldLock);
    bool Locked() const { return locked_; }

protected:
    void Awake() override { LockMenuItem(true); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Speak(engine::GameObject* carried);
    bool locked_ = true;
};
