/*
 * Decides what a released copy does to the shop. OnPointerUp looks for the nearest target of the
 * copy's category and tests its name and distance; a miss shakes the shop and discards the copy, a
 * hit goes through Place and, for most items, Celebrate. Place changes the target's picture and
 * tells the hints, the tutorial and the target itself. Only then does the decoration phase hear of
 * the change, because it may read the pots again. The controllers are looked up on each drop, and
 * a step whose controller is missing is skipped.
 */
#include "arrangement_games/flower_shop/FlowerItemDragHandler.h"

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/game_menus/CommonLockableController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "arrangement_games/flower_shop/ArrangementTutorial.h"
#include "arrangement_games/flower_shop/FlowerDecorationPhase.h"
#include "arrangement_games/flower_shop/FlowerGameController.h"
#include "arrangement_games/flower_shop/FlowerShopTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"
#include "ui/pages/ManagerFactory.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;

MerrowinAudioController* Audio() { return MerrowinAudioController::Instance(); }

}  // namespace

void FlowerItemDragHandler::OnEnable() {
    ItemDragHandler2::OnEnable();
    menuController = Kestrelwood::Common::ManagerFactory::Get<CommonLockableController>();
}

void FlowerItemDragHandler::OnDisable() {
    menuController = nullptr;
    ItemDragHandler2::OnDisable();
}

bool FlowerItemDragHandler::Celebrates(const std::string& itemName, const std::string& category) {
    // The watering can is ruled out by item name, the background by category, so every item of
    // that category goes without an effect.
    return itemName != FlowerShopTable::kWateringCan && category != FlowerShopTable::kBackground;
}

void FlowerItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    ShowTutorialPointer();
    if (!carried) return;
    // Cleared before the checks on the copy, so a carried object without a DraggableItem does not
    // leave the relay marked as clicked.
    if (auto* relay = com::Merrowin::Events::MerrowinDrag::sp.Get()) relay->Clicked = false;
    auto* copy = carried->GetComponent<DraggableItem>();
    if (!copy) return;
    SetClosestDistanceTarget(copy->optionName);
    engine::GameObject* target = closestDistance.Get();
    // The search keeps its last target when nothing matches: a target of another category never takes a drop.
    const bool matches =
        target && !copy->optionName.empty() && target->Name().find(copy->optionName) != std::string::npos;
    // The name test comes first: matches is true only with a target, so the distance test never
    // reads a null one. The target's name need only contain the category, not equal it.
    if (!matches ||
        !com::Merrowin::Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(),
                                             FlowerShopTable::kProfile.dropDistance)) {
        if (auto* game = com::Merrowin::Core::GameController::Instance()) game->PlayShakeEffect();
        DraggableItem::Discard(carried);
        if (auto* audio = Audio()) audio->PlayWrongAnswer();
        return;
    }
    const std::string category = copy->optionName;
    const std::string itemName = carried->Name();
    Place(category, itemName, *target);
    if (Celebrates(itemName, category)) Celebrate(*target);
    DraggableItem::Discard(carried);
    if (auto* audio = Audio()) audio->PlayRightAnswer();
    // Must follow Place: after a refused Done the phase reads the pots at once, and an earlier
    // call would miss this drop.
    if (FlowerDecorationPhase* phase = FlowerDecorationPhase::Instance.Get()) phase->OnShopChanged();
}

void FlowerItemDragHandler::Place(const std::string& category, const std::string& itemName,
                                  engine::GameObject& target) {
    engine::SpritePtr sprite = PlacedSprite(itemName);
    // Without a placed picture the target keeps its old one, and neither the hints nor the
    // tutorial hear of the category.
    if (!sprite) return;
    if (auto* audio = Audio()) audio->PlayDropSound();
    if (SubmenuItemAnimation* hint = SubmenuItemAnimation::instance.Get()) hint->StopAnimation();
    if (MenuButtonAnimation* hint = MenuButtonAnimation::instance.Get()) hint->NextAnim(category);
    if (auto* image = target.GetComponent<engine::Image>()) {
        image->SetSprite(std::move(sprite));
        // A target kept transparent while empty would otherwise stay invisible with its new
        // picture.
        image->SetAlpha(1.0f);
    }
    if (auto* tutorial = engine::GameObject::FindObjectOfType<com::Merrowin::Tutorial::ArrangementTutorial>())
        tutorial->OnItemPlaced(category, target.GetTransform()->Parent());
    if (category == FlowerShopTable::kVases) {
        if (FlowerGameController* game = FlowerGameController::instance.Get()) game->PlayCorrectSound();
    }
    // The pot check reads itemPlaced from this same component, so the target has to be told before
    // OnPointerUp reports the change.
    if (auto* placeHolder = target.GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>())
        placeHolder->OnItemPlaced(itemName);
}

void FlowerItemDragHandler::Celebrate(const engine::GameObject& target) {
    FlowerGameController* game = FlowerGameController::instance.Get();
    const engine::GameObject* effect = game ? game->GetRandomEffect() : nullptr;
    if (!effect) return;
    // The copy goes under the target's parent, beside the target, and then takes the target's
    // position.
    engine::GameObject* burst = engine::Instantiate(effect, target.GetTransform()->Parent(), false);
    burst->GetTransform()->SetPosition(target.GetTransform()->Position());
    // Multiplies the template's own scale, so templates of different sizes keep their proportions
    // to each other.
    burst->GetTransform()->SetLocalScale(burst->GetTransform()->LocalScale() * FlowerShopTable::kProfile.effectScale);
    // The copy of an inactive template is inactive too, so it first shows with its position and
    // scale already set.
    burst->SetActive(true);
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
    // Each burst removes itself after the profile's time; otherwise the copies would pile up with
    // every good drop.
    engine::Object::Destroy(burst, FlowerShopTable::kProfile.effectSeconds);
}

engine::SpritePtr FlowerItemDragHandler::PlacedSprite(const std::string& itemName) {
    const FlowerGameController* game = FlowerGameController::instance.Get();
    const auto* loader = game ? game->inventoryLoader.Get() : nullptr;
    if (!loader || !loader->inventoryMapperOnPlaced) return nullptr;
    engine::SpritePtr found;
    for (const auto& category : loader->inventoryMapperOnPlaced->GetResource().menuItems) {
        for (const auto& item : category.menuSubItems) {
            // The search goes on after a match, so the last of several items with the same name
            // wins; stopping early would choose a different picture.
            if (item.name == itemName) found = item.sprite;
        }
    }
    return found;
}
