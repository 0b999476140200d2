/*
 * Handles the release of a dragged furniture copy, from the search for a target to the placed
 * picture. OnPointerUp checks category and distance, then either hands over to Place or shakes the
 * room. Place finds the picture by item name in the placed inventory, dresses the target, reports
 * the category to the menu and starts the furniture's animation. The open room comes from
 * KidsRoomDecorationPhase, which decides both the delay of the report and the group searched for
 * the animated object.
 */
#include "arrangement_games/kids_room/KidsRoomItemDragHandler.h"

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/game_menus/LockableMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "arrangement_games/kids_room/KidsRoomDecorationPhase.h"
#include "arrangement_games/kids_room/KidsRoomGameController.h"
#include "arrangement_games/kids_room/KidsRoomTable.h"
#include "arrangement_games/kids_room/RoomArrange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"

namespace com::Merrowin::KidsRoom {

namespace {

using BakeryArrangement::DraggableItem;
using Core::KidsRoomGameController;

constexpr const char* kFirstCategoryReport = "ReportFirstCategory";
constexpr float kBounce = 0.05f;
constexpr double kBounceSeconds = 0.35;

// The active object of that name at any depth under `parent`.
engine::Transform* FindActive(engine::Transform* parent, std::string_view name) {
    // Goes depth first, so a match deep under the first child wins over a later sibling. An
    // inactive child is skipped with everything below it.
    for (engine::Transform* child : parent->Children()) {
        if (!child->GetGameObject()->ActiveSelf()) continue;
        if (child->GetGameObject()->Name() == name) return child;
        if (engine::Transform* deeper = FindActive(child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

void KidsRoomItemDragHandler::OnEnable() {
    ItemDragHandler2::OnEnable();
    // Looked up again at each enable and dropped at disable, so ReportUse has a menu only while
    // this handler is enabled.
    menuController = engine::GameObject::FindObjectOfType<Core::LockableMenuController>();
}

void KidsRoomItemDragHandler::OnDisable() {
    menuController = nullptr;
    ItemDragHandler2::OnDisable();
}

void KidsRoomItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    ShowTutorialPointer();
    if (!carried) return;
    // Cleared before the copy is examined, so the flag does not stay set when the carried object
    // turns out to have no DraggableItem.
    if (Events::MerrowinDrag* relay = Events::MerrowinDrag::sp.Get()) relay->Clicked = false;
    auto* copy = carried->GetComponent<DraggableItem>();
    if (!copy) return;
    SetClosestDistanceTarget(copy->optionName);
    engine::GameObject* target = closestDistance.Get();
    // The search keeps its last target when nothing matches: a target of another category never takes a drop.
    const bool matches =
        target && !copy->optionName.empty() && target->Name().find(copy->optionName) != std::string::npos;
    // The name has to contain the category and the distance has to fit. A category "Table" would
    // also match a target called "SideTable", so target names must not contain another category's
    // name.
    if (matches && Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(),
                                        KidsRoomTable::kProfile.dropDistance)) {
        Place(copy->optionName, carried->Name(), *target);
    } else if (Core::GameController* game = Core::GameController::Instance()) {
        game->PlayShakeEffect();
    }
    // The copy goes whether it was placed or not, since the target shows the item through its own
    // image.
    DraggableItem::Discard(carried);
}

void KidsRoomItemDragHandler::Place(const std::string& category, const std::string& itemName,
                                    engine::GameObject& target) {
    PlayPoofEffect(&target);
    // Everything from the hints to the animation depends on a picture being found. The puff before
    // this block and the sound after it do not.
    if (engine::SpritePtr sprite = PlacedSprite(itemName)) {
        if (SubmenuItemAnimation* hint = SubmenuItemAnimation::instance.Get()) hint->StopAnimation();
        if (MenuButtonAnimation* hint = MenuButtonAnimation::instance.Get()) hint->NextAnim(category);
        if (auto* image = target.GetComponent<engine::Image>()) {
            // The sprite is moved away here, so nothing below may use it. Raising the alpha
            // matters because empty spots are drawn see-through.
            image->SetSprite(std::move(sprite));
            image->SetAlpha(1.0f);
        }
        ReportUse(category);
        if (auto* placeHolder = target.GetComponent<FlowerArrangement::PlaceHolder>())
            placeHolder->OnItemPlaced(itemName);
        PlayAnimations(itemName);
        // What has no animation of its own (walls, floors, windows) still answers the drop with a little bounce.
        if (!target.GetComponent<RoomArrange>()) {
            engine::TransformTweens::PunchScale(target.GetTransform(), {kBounce, kBounce, 0}, kBounceSeconds, 6);
        }
    }
    if (KidsRoomGameController* game = KidsRoomGameController::instance.Get()) game->PlayCorrectSound();
}

engine::SpritePtr KidsRoomItemDragHandler::PlacedSprite(const std::string& itemName) {
    const KidsRoomGameController* game = KidsRoomGameController::instance.Get();
    const auto* loader = game ? game->inventoryLoader.Get() : nullptr;
    // A null result tells Place to leave the target's look and the menu as they are.
    if (!loader || !loader->inventoryMapperOnPlaced) return nullptr;
    engine::SpritePtr found;
    for (const auto& category : loader->inventoryMapperOnPlaced->GetResource().menuItems) {
        for (const auto& item : category.menuSubItems) {
            if (item.name == itemName) found = item.sprite;
        }
    }
    return found;
}

double KidsRoomItemDragHandler::ReportDelay(const std::string& category, int room) {
    // Only the room's first category waits; for the others the delay is 0 and ReportUse calls the
    // menu within the drop itself.
    return category == KidsRoomTable::FirstCategory(room) ? KidsRoomTable::kProfile.firstCategoryReportSeconds : 0.0;
}

void KidsRoomItemDragHandler::ReportUse(const std::string& category) {
    Core::LockableMenuController* menu = menuController.Get();
    if (!menu) return;
    const double delay = ReportDelay(category, KidsRoomDecorationPhase::ActiveRoom());
    // May run seconds later, when this handler could be gone. It therefore captures the category
    // by value and the menu as a Ref, and nothing of `this`.
    auto report = [ref = engine::Ref<Core::LockableMenuController>(menu), category] {
        Core::LockableMenuController* live = ref.Get();
        if (!live) return;
        live->OnItemUsed(category);
        // The hand moves only after the menu has been told, so that the category just used is not
        // offered again.
        if (KidsRoomDecorationPhase* phase = KidsRoomDecorationPhase::Instance.Get()) phase->GuideNext();
    };
    if (delay <= 0.0) {
        report();
        return;
    }
    // On the menu, which outlives this sub-menu button: closing the panel must not lose the report.
    menu->Invoke(kFirstCategoryReport, delay, report);
}

void KidsRoomItemDragHandler::PlayAnimations(const std::string& itemName) {
    const int room = KidsRoomDecorationPhase::ActiveRoom();
    const KidsRoomTable::Play play = KidsRoomTable::AnimationFor(room, itemName);
    // No object means the table has no animation for this item in this room.
    if (!play.object) return;
    engine::GameObject* group = KidsRoomDecorationPhase::RoomGroup(room);
    // The table gives a name, not a reference, so the object is searched for under the open room's
    // group. A missing group, object or RoomArrange simply means no animation.
    engine::Transform* found = group ? FindActive(group->GetTransform(), play.object) : nullptr;
    RoomArrange* arrange = found ? found->GetGameObject()->GetComponent<RoomArrange>() : nullptr;
    if (arrange) arrange->PlayOperation(play.operation);
}

}  // namespace com::Merrowin::KidsRoom
