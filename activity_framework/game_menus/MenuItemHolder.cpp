/*
 * Turns an inventory category into a tappable button and carries out the tap. SetView stores the
 * record and fills the label, icon and sound; a tap then fills the shared sub-menu panel, moves
 * the selected frame to this button and asks the owning MenuController whether the category is now
 * open. The tutorial and the spoken name follow only if it is. References left unset in the scene
 * are looked up in Awake, Start or SetView.
 */
#include "activity_framework/game_menus/MenuItemHolder.h"

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/game_menus/MenuController.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::BakeryArrangement {

namespace {

std::string ActiveScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

}  // namespace

void MenuItemHolder::Awake() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!subMenuController) subMenuController = engine::GameObject::FindObjectOfType<SubMenuController>(true);
    // The kids salon's own button wires its tap itself.
    if (engine::Button* button = menuButton.Get(); button && ActiveScene() != "KidsSaloon") {
        button->OnClick().Add(this, &MenuItemHolder::Clicked);
    }
    // Taken before a tap can change the frame, since ResetTooriginalSprite has nothing else to
    // restore from.
    if (engine::Image* frame = seletionImage.Get()) _originalSprite = frame->GetSprite();
}

void MenuItemHolder::Start() {
    if (!_menuController) _menuController = GetGameObject()->GetComponentInParent<MenuController>(true);
}

engine::Button* MenuItemHolder::MenuButton() const { return menuButton.Get(); }

std::string MenuItemHolder::CategoryName() const { return itemName ? itemName->GetText() : MenuItem.name; }

// A null icon, selection or clip keeps what the button already had, so the scene's own pictures
// and sound act as defaults.
void MenuItemHolder::SetView(const InventoryMapper::MenuItem& record, InventoryMapper::InventoryLoader* loader,
                             const std::string& categoryName, engine::SpritePtr icon, engine::SpritePtr selection,
                             std::shared_ptr<const engine::AudioClip> clip) {
    MenuItem = record;
    inventoryItem = loader;
    if (engine::Text* label = itemName.Get()) label->SetText(categoryName);
    if (icon) {
        if (engine::Image* image = menuImage.Get()) image->SetSprite(std::move(icon));
    }
    if (selection) _selectedSprite = std::move(selection);
    if (clip) {
        objAudio = clip;
        if (engine::AudioSource* source = audioSource.Get()) source->SetClip(clip);
    }
    // The holder above may be reached only now: pooled buttons start before they are placed.
    if (!_menuController) _menuController = GetGameObject()->GetComponentInParent<MenuController>(true);
}

void MenuItemHolder::OnMenuItemClick() {
    const Core::SceneHooks::Hooks* hooks = Core::SceneHooks::Active();
    // The scene's hook can veto the tap by returning false. It is asked before anything else, so a
    // refused tap leaves the hints, the panel and the open category as they were.
    if (hooks && hooks->categoryClicked && !hooks->categoryClicked()) return;
    if (auto* hint = SubmenuItemAnimation::instance.Get(); hint && !hint->FirstClick) hint->StopAnimation();
    if (auto* hint = MenuButtonAnimation::instance.Get(); hint && !hint->FirstClick) hint->StopAnimation();
    auto* audio = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>();
    if (audio) audio->PlayClickSound();

    MenuController* menu = _menuController.Get();
    // The open button gives its frame back while the menu still names it; SetMenuItemHolder below
    // overwrites that reference.
    if (MenuItemHolder* open = menu ? menu->menuItemHolder.Get() : nullptr) open->ResetTooriginalSprite();
    if (SubMenuController* panel = subMenuController.Get()) {
        panel->GetGameObject()->SetActive(true);
        const std::string name = CategoryName();
        // The panel is filled before the second-tap check. A tap on the open category therefore
        // shows and refills the panel, and SetMenuItemHolder then hides it again. The category
        // name also serves as the tag the sub-items carry.
        panel->PopulateSubMenu(inventoryItem.Get(), name, name);
        if (auto* hint = SubmenuItemAnimation::instance.Get()) {
            hint->Invoke("StartAnim", kSubmenuHintDelay, [hint] { hint->StartAnim(); });
        }
        panel->ResetContentPosition();
    }
    if (engine::Image* frame = seletionImage.Get(); frame && _selectedSprite) frame->SetSprite(_selectedSprite);
    // Stops here when there is no menu or the tap closed the category, so closing neither starts
    // the drag tutorial nor speaks the name.
    if (!menu || !menu->SetMenuItemHolder(this)) return;
    PlayTutorial();
    if (audio) audio->StopGameNarrationAudio();
    if (engine::AudioSource* source = audioSource.Get(); source && objAudio) source->Play();
}

void MenuItemHolder::PlayTutorial() {
    if (MenuTutorialController* tutorial = MenuTutorialController::instance.Get()) tutorial->StartDragAnim();
}

// Blocking the tap and greying are separate: without a button the item is only greyed to 0.5, and
// without a canvas group it is only blocked.
void MenuItemHolder::LockMenuItem(bool lock) {
    if (engine::Button* button = menuButton.Get()) button->SetInteractable(!lock);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(lock ? kLockedAlpha : 1.0f);
}

void MenuItemHolder::ResetTooriginalSprite() {
    if (engine::Image* frame = seletionImage.Get(); frame && _originalSprite) frame->SetSprite(_originalSprite);
}

}  // namespace com::Merrowin::BakeryArrangement
