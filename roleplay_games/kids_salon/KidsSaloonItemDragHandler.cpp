/*
 * Decides what becomes of a styling item when it is let go. OnPointerUp reads the item's category,
 * has the closest target picked for it, and accepts the drop only if the names match and the copy
 * lies within the styling distance. An accepted item with a sprite is shown on the target and
 * passed to the menu through Report, while Miss shakes the kid and plays the wrong-answer sound.
 * Both outcomes end with the copy being discarded.
 */
#include "roleplay_games/kids_salon/KidsSaloonItemDragHandler.h"

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "roleplay_games/kids_salon/KidsSaloonFaceChanger.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonMenuController.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"

using com::Merrowin::BakeryArrangement::DraggableItem;

void KidsSaloonItemDragHandler::OnEnable() {
    ItemDragHandler2::OnEnable();
    menuController = KidsSaloonMenuController::instance;
}

void KidsSaloonItemDragHandler::OnDisable() {
    menuController = nullptr;
    ItemDragHandler2::OnDisable();
}

engine::SpritePtr KidsSaloonItemDragHandler::PlacedSprite(const std::string& itemName) {
    const KidsSaloonGameController* game = KidsSaloonGameController::instance.Get();
    if (!game) return nullptr;
    const auto found = game->placedSprites.find(itemName);
    return found == game->placedSprites.end() ? nullptr : found->second;
}

void KidsSaloonItemDragHandler::Miss(const char* log) {
    KidsSaloonGameController* game = KidsSaloonGameController::instance.Get();
    if (game) {
        // PlayShakeEffect takes no argument, so the object to shake is set first; without
        // decorationShakeObj the earlier one stays.
        if (game->decorationShakeObj) game->shakeObj = game->decorationShakeObj;
        game->PlayShakeEffect();
    }
    engine::Log::Info(log);
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayWrongAnswer();
}

void KidsSaloonItemDragHandler::OnPointerUp(engine::GameObject* copy) {
    ShowTutorialPointer();
    if (!copy) return;
    // Cleared before the item is looked up, so a copy without a DraggableItem still ends the
    // click.
    if (auto* relay = com::Merrowin::Events::MerrowinDrag::sp.Get()) relay->Clicked = false;
    auto* item = copy->GetComponent<DraggableItem>();
    if (!item) return;
    const std::string category = item->optionName;
    SetClosestDistanceTarget(category);
    engine::GameObject* target = closestDistance.Get();
    // A substring is enough: "Nail" fits "NailPlaceholder". The empty category is ruled out first
    // because find would locate it in every name.
    const bool matches = target && !category.empty() && target->Name().find(category) != std::string::npos;
    if (item->ISAlwaysDraggable()) {
        Miss("player shake a2");
    } else if (matches &&
               com::Merrowin::Utils::Snap::CanSnap(copy->GetTransform()->Position(), target->GetTransform()->Position(),
                                                   KidsSaloonTable::kProfile.stylingDropDistance)) {
        PlayPoofEffect(target);
        const engine::SpritePtr sprite = PlacedSprite(copy->Name());
        // Without a sprite the poof and the right-answer sound still come, but the face, the
        // target and the menu stay as they are.
        if (sprite) {
            if (KidsSaloonFaceChanger* face = KidsSaloonFaceChanger::instance.Get()) face->Randomfacecall();
            if (auto* audio = MerrowinAudioController::Instance()) audio->PlayDropSound();
            if (SubmenuItemAnimation* hint = SubmenuItemAnimation::instance.Get()) hint->StopAnimation();
            if (MenuButtonAnimation* hint = MenuButtonAnimation::instance.Get()) hint->NextAnim(category);
            // Only a target with its own Image takes the sprite; a placeholder is told of the item
            // either way.
            if (auto* image = target->GetComponent<engine::Image>()) {
                image->SetSprite(sprite);
                image->SetAlpha(1.0f);
            }
            Report(category);
            if (auto* placeholder = target->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>())
                placeholder->OnItemPlaced(copy->Name());
        }
        if (auto* audio = MerrowinAudioController::Instance()) audio->PlayRightAnswer();
    } else {
        Miss("player shake a1");
    }
    DraggableItem::Discard(copy);
}

void KidsSaloonItemDragHandler::Report(const std::string& category) {
    // menuController is empty if the menu had not awoken when this handler was enabled, hence the
    // second look at the shared instance.
    KidsSaloonMenuController* menu = menuController ? menuController.Get() : KidsSaloonMenuController::instance.Get();
    if (!menu) return;
    if (category != "Nail") {
        menu->OnItemUsed(category);
        return;
    }
    // On the menu, which outlives the item's button.
    menu->Invoke("ChangeTheTutorialPath", KidsSaloonTable::kProfile.nailReportDelay,
                 [ref = engine::Ref<KidsSaloonMenuController>(menu), category] {
                     // Runs after the delay, so it uses its own copy of the category and checks
                     // that the menu still exists.
                     if (KidsSaloonMenuController* live = ref.Get()) live->OnItemUsed(category);
                 });
}
