/*
 * Decides what becomes of a released clothes copy. OnPointerUp has the closest target of the
 * copy's category searched, tests name and distance, and either hands over to Place or plays the
 * miss feedback; the copy is discarded after both. Place looks up the picture in the placed
 * inventory, dresses the target, then tells the menu, the placeholder, the face routine and the
 * tutorial. ReportUse may put the menu report off by a delay from DressUpTable.
 */
#include "roleplay_games/dress_up/KDItemDragHandler.h"

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "roleplay_games/dress_up/DressUpTable.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "roleplay_games/dress_up/KDMenuController.h"
#include "roleplay_games/dress_up/KDPlaceHolder.h"
#include "roleplay_games/dress_up/KDTutorialController.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"

namespace com::Merrowin::Core {

namespace {

using BakeryArrangement::DraggableItem;

constexpr const char* kLateReport = "ReportLateCategory";
constexpr float kBounce = 0.08f;
constexpr double kBounceSeconds = 0.35;

}  // namespace

void KDItemDragHandler::OnEnable() {
    ItemDragHandler2::OnEnable();
    // Looked up on each enable and dropped on disable; without a menu ReportUse does nothing.
    menuController = engine::GameObject::FindObjectOfType<KDMenuController>();
}

void KDItemDragHandler::OnDisable() {
    menuController = nullptr;
    ItemDragHandler2::OnDisable();
}

void KDItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    ShowTutorialPointer();
    if (!carried) return;
    // Reset before the component test, so Clicked is cleared whatever object was carried.
    if (Events::MerrowinDrag* relay = Events::MerrowinDrag::sp.Get()) relay->Clicked = false;
    auto* copy = carried->GetComponent<DraggableItem>();
    if (!copy) return;
    SetClosestDistanceTarget(copy->optionName);
    // A target matches when its name contains the category, so a longer name also takes the drop.
    // An empty optionName is refused, because find succeeds at 0 for an empty string in whatever
    // name.
    engine::GameObject* target = closestDistance.Get();
    // The search keeps its last target when nothing matches: a target of another category never takes a drop.
    const bool matches =
        target && !copy->optionName.empty() && target->Name().find(copy->optionName) != std::string::npos;
    // matches comes first because it also proves that target is not null.
    if (matches && Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(),
                                        DressUpTable::kProfile.dropDistance)) {
        Place(copy->optionName, carried->Name(), *target);
    } else {
        if (GameController* game = GameController::Instance()) game->PlayShakeEffect();
        if (auto* audio = MerrowinAudioController::Instance()) audio->PlayWrongAnswer();
    }
    engine::Log::Info("Print >>>>>>>>>>>>>> : " + copy->optionName);
    // Comes last, since Place and the log still read the copy's name and category.
    DraggableItem::Discard(carried);
}

void KDItemDragHandler::Place(const std::string& category, const std::string& itemName, engine::GameObject& target) {
    KDGameController* game = KDGameController::instance.Get();
    if (game) {
        game->PlayEffects();
        if (category == kFootwear && game->finalStarEffect) game->finalStarEffect->SetActive(true);
    }
    engine::SpritePtr sprite = PlacedSprite(category, itemName);
    // Without a placed picture the target keeps what it wears, and the menu and tutorial hear
    // nothing of the category.
    if (!sprite) return;
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayDropSound();
    if (SubmenuItemAnimation* hint = SubmenuItemAnimation::instance.Get()) hint->StopAnimation();
    if (MenuButtonAnimation* hint = MenuButtonAnimation::instance.Get()) hint->NextAnim(category);
    for (engine::Transform* child : target.GetTransform()->Children()) {
        auto* pair = child->GetGameObject()->GetComponent<engine::Image>();
        // The pair child is given the sprite before the target's own image takes it by move below;
        // in the other order it would get a moved-from pointer.
        if (pair && child->GetGameObject()->Name() == kPair) pair->SetSprite(sprite);
    }
    if (auto* image = target.GetComponent<engine::Image>()) {
        image->SetSprite(std::move(sprite));
        image->SetAlpha(1.0f);
    }
    engine::TransformTweens::PunchScale(target.GetTransform(), {kBounce, kBounce, 0}, kBounceSeconds, 6);
    ReportUse(category);
    if (auto* placeHolder = target.GetComponent<KDPlaceHolder>()) placeHolder->OnItemPlaced(itemName);
    if (game) game->ShowRandomExpression();
    if (KDTutorialController* tutorial = KDTutorialController::controller.Get()) tutorial->ChangeTutorialPath(category);
}

engine::SpritePtr KDItemDragHandler::PlacedSprite(const std::string& category, const std::string& itemName) {
    const KDGameController* game = KDGameController::instance.Get();
    const auto* loader = game ? game->inventoryLoader.Get() : nullptr;
    if (!loader || !loader->inventoryMapperOnPlaced) return nullptr;
    for (const auto& menuItem : loader->inventoryMapperOnPlaced->GetResource().menuItems) {
        if (menuItem.name != category) continue;
        for (const auto& item : menuItem.menuSubItems) {
            if (item.name == itemName) return item.sprite;
        }
        // Only the first category of that name is searched; an item missing from it gives none
        // without the warning below.
        return nullptr;
    }
    engine::Log::Warning("KDItemDragHandler: no placed pictures for category " + category);
    return nullptr;
}

void KDItemDragHandler::ReportUse(const std::string& category) {
    KDMenuController* menu = menuController.Get();
    if (!menu) return;
    const KDGameController* game = KDGameController::instance.Get();
    const double delay = DressUpTable::ReportDelay(category, game ? game->SelectedItemId() : -1);
    // The report may run after this call is over, so it owns a copy of the category and holds the
    // menu by Ref, tested when it fires.
    auto report = [ref = engine::Ref<KDMenuController>(menu), category] {
        if (KDMenuController* live = ref.Get()) live->OnItemUsed(category);
    };
    // A delay of zero or less reports at once, before the rest of Place goes on.
    if (delay <= 0.0) {
        report();
        return;
    }
    // On the menu, which outlives this sub-menu button: closing the panel must not lose the report.
    menu->Invoke(kLateReport, delay, report);
}

}  // namespace com::Merrowin::Core
