#pragma once

#include <memory>
#include <string>

#include "activity_framework/inventory/MenuItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace com::Merrowin::InventoryMapper {
class InventoryLoader;
}

namespace com::Merrowin::BakeryArrangement {

class MenuController;
class SubMenuController;

// One category button: a tap fills and opens the sub-menu with the category's sub-items and speaks the
// category; a second tap on the open category closes it. Locked, it is greyed and cannot be tapped.
class MenuItemHolder : public engine::Component {
public:
    static constexpr float kLockedAlpha = 0.5f;
    static constexpr double kSubmenuHintDelay = 0.2;

    // Set in the scene.
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Button> menuButton;
    engine::Ref<engine::Image> menuImage;
    engine::Ref<engine::Image> seletionImage;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<SubMenuController> subMenuController;
    engine::Ref<InventoryMapper::InventoryLoader> inventoryItem;
    InventoryMapper::MenuItem MenuItem;
    engine::SpritePtr _originalSprite;
    engine::SpritePtr _selectedSprite;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<MenuController> _menuController;
    std::shared_ptr<const engine::AudioClip> objAudio;

    engine::Button* MenuButton() const;
    // The label's text: the category name every lookup uses.
    std::string CategoryName() const;

    void SetView(const InventoryMapper::MenuItem& record, InventoryMapper::InventoryLoader* loader,
                 const std::string& categoryName, engine::SpritePtr icon, engine::SpritePtr selection,
                 std::shared_ptr<const engine::AudioClip> clip);
    virtual void OnMenuItemClick();
    virtual void PlayTutorial();
    void LockMenuItem(bool lock);
    void ResetTooriginalSprite();

protected:
    void Awake() override;
    void Start() override;

private:
    void Clicked() { OnMenuItemClick(); }
};

}  // namespace com::Merrowin::BakeryArrangement
