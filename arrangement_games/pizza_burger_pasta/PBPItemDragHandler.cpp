/*
 * Decides what happens when a dragged ingredient is let go. OnPointerUp finds the nearest layer of
 * the ingredient's category and tests the distance; a hit goes to Place, a miss to the shake and
 * the wrong-answer sound, and the dragged copy is discarded after both. Place looks up the picture
 * through the cook's inventory loader, updates layer, hints and menu, then starts the clip and the
 * burst. The cook is reached through its static instance, and most steps quietly drop out when
 * their object is absent.
 */
#include "arrangement_games/pizza_burger_pasta/PBPItemDragHandler.h"

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/game_menus/LockableMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/inventory/InventoryMapper.h"
#include "arrangement_games/pizza_burger_pasta/BurgerAnimations.h"
#include "arrangement_games/pizza_burger_pasta/PBPGameController.h"
#include "arrangement_games/pizza_burger_pasta/PBPTable.h"
#include "arrangement_games/pizza_burger_pasta/PastaAnimations.h"
#include "arrangement_games/pizza_burger_pasta/PizzaAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"

using com::Merrowin::BakeryArrangement::DraggableItem;

void PBPItemDragHandler::OnEnable() {
    ItemDragHandler2::OnEnable();
    // Looked up again on each enable and dropped on disable, so no menu reference is carried over
    // from one enabled spell to the next.
    menuController = engine::GameObject::FindObjectOfType<com::Merrowin::Core::LockableMenuController>();
}

void PBPItemDragHandler::OnDisable() {
    menuController = nullptr;
    ItemDragHandler2::OnDisable();
}

void PBPItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    ShowTutorialPointer();
    if (!carried) return;
    // Released before the checks on the copy, so the relay does not stay marked as clicked when
    // the carried object turns out not to be a DraggableItem.
    if (auto* relay = com::Merrowin::Events::MerrowinDrag::sp.Get()) relay->Clicked = false;
    auto* copy = carried->GetComponent<DraggableItem>();
    if (!copy) return;
    SetClosestDistanceTarget(copy->optionName);
    engine::GameObject* target = closestDistance.Get();
    // The search keeps its last target when nothing matches: a layer of another category never takes a drop.
    const bool matches =
        target && !copy->optionName.empty() && target->Name().find(copy->optionName) != std::string::npos;
    // The name test is a substring search, so a layer whose name has more text around the category
    // still counts. An empty category would be found in any name, which is why it is ruled out
    // first. Distance is measured only after the name matches.
    if (matches &&
        com::Merrowin::Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(),
                                            PBPTable::kProfile.dropDistance)) {
        Place(copy->optionName, carried->Name(), *target);
    } else {
        if (auto* game = com::Merrowin::Core::GameController::Instance()) game->PlayShakeEffect();
        if (auto* audio = MerrowinAudioController::Instance()) audio->PlayWrongAnswer();
    }
    // Must stay after Place, which reads the category by reference from the copy's own component.
    DraggableItem::Discard(carried);
}

void PBPItemDragHandler::Place(const std::string& category, const std::string& itemName, engine::GameObject& target) {
    // An ingredient without a placed picture leaves the layer as it is, does not count as used in
    // the menu and plays no clip; the drop is still celebrated below.
    if (engine::SpritePtr sprite = PlacedSprite(itemName)) {
        if (auto* audio = MerrowinAudioController::Instance()) audio->PlayDropSound();
        if (SubmenuItemAnimation* hint = SubmenuItemAnimation::instance.Get()) hint->StopAnimation();
        if (MenuButtonAnimation* hint = MenuButtonAnimation::instance.Get()) hint->NextAnim(category);
        if (auto* image = target.GetComponent<engine::Image>()) {
            image->SetSprite(std::move(sprite));
            // Made opaque together with the new picture, since a layer left transparent would not
            // show the ingredient.
            image->SetAlpha(1.0f);
        }
        if (com::Merrowin::Core::LockableMenuController* menu = menuController.Get()) menu->OnItemUsed(category);
        PlayAnimations(itemName);
    }
    Burst(target);
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayRightAnswer();
}

// Hangs the effect under the layer that was hit, so it appears there, and removes it after
// effectSeconds. A cook without effects gives no burst.
void PBPItemDragHandler::Burst(engine::GameObject& target) {
    PBPGameController* cook = PBPGameController::instance.Get();
    const auto effect = cook ? cook->GetRandomEffect() : nullptr;
    if (!effect) return;
    engine::GameObject* burst = effect->Instantiate(target.GetTransform(), false);
    if (!burst) return;
    // Multiplies the scale the effect arrives with instead of replacing it: a base scale of 20 and
    // an effectScale of 0.5 would give 10.
    burst->GetTransform()->SetLocalScale(burst->GetTransform()->LocalScale() * PBPTable::kProfile.effectScale);
    burst->SetActive(true);
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
    engine::Object::Destroy(burst, PBPTable::kProfile.effectSeconds);
}

engine::SpritePtr PBPItemDragHandler::PlacedSprite(const std::string& itemName) {
    const PBPGameController* cook = PBPGameController::instance.Get();
    const auto* loader = cook ? cook->inventoryLoader.Get() : nullptr;
    // Any missing link, from the cook to the placed inventory, counts as no picture, which Place
    // accepts.
    if (!loader || !loader->inventoryMapperOnPlaced) return nullptr;
    return loader->inventoryMapperOnPlaced->GetSprite(itemName);
}

void PBPItemDragHandler::PlayAnimations(const std::string& itemName) {
    const PBPGameController* cook = PBPGameController::instance.Get();
    // Without a cook the dish id passed on is -1, which is none of the three dishes.
    const PBPTable::Play play = PBPTable::AnimationFor(cook ? cook->SelectedItemId() : -1, itemName);
    if (play.player == PBPTable::Player::None) return;
    engine::GameObject* carrier = engine::GameObject::Find(PBPTable::CarrierOf(play.player));
    if (!carrier) return;
    // The shown dish may not be the clip's: its carrier then lacks that component and nothing plays.
    PBPDishAnimations* clips = nullptr;
    switch (play.player) {
        case PBPTable::Player::Pizza:
            clips = carrier->GetComponent<PizzaAnimations>();
            break;
        case PBPTable::Player::Burger:
            clips = carrier->GetComponent<BurgerAnimations>();
            break;
        case PBPTable::Player::Pasta:
            clips = carrier->GetComponent<PastaAnimations>();
            break;
        // Already returned above; listed so that the switch covers each player.
        case PBPTable::Player::None:
            break;
    }
    if (clips) clips->PlayAnimation(play.clip);
}
