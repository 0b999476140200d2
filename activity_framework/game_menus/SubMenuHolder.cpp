/*
 * Makes a sub-item button the source of draggable copies. On press it speaks the item's name if it
 * has a voice line, spawns a copy on a higher layer and points the drag relay at that copy, so the
 * finger moves the copy while the button stays in the list. On release the relay is pointed back
 * at the button. If the button shows the reward badge, the press also asks for an ad, whose
 * callback removes the badge.
 */
#include "activity_framework/game_menus/SubMenuHolder.h"

#include <optional>

#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/inventory/SimplePooler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/VoiceOverManager_2.h"

namespace com::Merrowin::BakeryArrangement {

namespace {

using Core::Example::ItemDragHandler2;
using Events::MerrowinDrag;

}  // namespace

// Returns -1 for a name without a voice line, which OnButtonDown takes as silence; 0 is a valid
// id.
int SubMenuHolder::VoiceOverId(const std::string& name) {
    for (const VoiceOver& voice : kVoiceOvers) {
        if (name == voice.name) return voice.id;
    }
    return -1;
}

std::string SubMenuHolder::ItemName() const { return itemName ? itemName->GetText() : std::string(); }

void SubMenuHolder::OnEnable() {
    auto* relay = GetComponent<MerrowinDrag>();
    if (!relay) return;
    // The press must spawn and retarget before the drag handler takes hold (its preselection clears the
    // hold), so the handler's listeners are put back after ours whatever the component order.
    auto* handler = GetComponent<ItemDragHandler2>();
    // A handler that is off is left alone, as the closing SetEnabled(true) would otherwise switch
    // it on.
    const bool handlerListening = handler && handler->IsActiveAndEnabled();
    if (handlerListening) handler->SetEnabled(false);
    relay->OnDownPointer().Add(this, &SubMenuHolder::OnButtonDown);
    relay->OnUpPointer().Add(this, &SubMenuHolder::OnButtonUp);
    if (handlerListening) handler->SetEnabled(true);
}

void SubMenuHolder::OnDisable() {
    // Mirrors OnEnable, so a button that is switched off and on again does not spawn twice per
    // press.
    if (auto* relay = GetComponent<MerrowinDrag>()) {
        relay->OnDownPointer().Remove(this, &SubMenuHolder::OnButtonDown);
        relay->OnUpPointer().Remove(this, &SubMenuHolder::OnButtonUp);
    }
    // A copy still following the finger goes with its button.
    if (DraggableItem* copy = item.Get()) DraggableItem::Discard(copy->GetGameObject());
}

void SubMenuHolder::SetSubMenuView(const std::string& name, engine::SpritePtr sprite, const std::string& tag) {
    if (engine::Text* label = itemName.Get()) label->SetText(name);
    if (engine::Image* picture = objectImage.Get()) {
        picture->SetSprite(std::move(sprite));
        const Core::SceneHooks::Hooks* hooks = Core::SceneHooks::Active();
        // A hook that returns no tint leaves the picture's colour as it is.
        if (const auto tint = hooks && hooks->itemTint ? hooks->itemTint(name) : std::nullopt) picture->SetColor(*tint);
    }
    dragableObjectTag = tag;
}

void SubMenuHolder::SetPlaceHolders(std::vector<engine::Ref<engine::GameObject>> targets, engine::ScrollRect* scroll) {
    placeHolders = std::move(targets);
    _scrollRect = scroll;
}

// The copy is placed kCopyLayerLevels parents above the button, outside the button's own branch of
// the scene. If the hierarchy is shallower, the climb ends at null, an error is logged and the
// callers give up. Each call makes a new pool of one.
DraggableItem* SubMenuHolder::SpawnCopy() {
    engine::Transform* layer = GetTransform();
    for (int level = 0; level < kCopyLayerLevels && layer; ++level) layer = layer->Parent();
    if (!layer) {
        engine::Log::Error("SubMenuHolder: " + ItemName() + " has no layer four levels up for its copy");
        return nullptr;
    }
    resultPool = std::make_shared<Poolsystem::SimplePooler>(dragableSprite.Get(), 1, layer->GetGameObject());
    engine::GameObject* copy = resultPool->GetObject(true);
    return copy ? copy->GetComponent<DraggableItem>() : nullptr;
}

void SubMenuHolder::OnButtonDown(engine::GameObject* carried) {
    const std::string name = ItemName();
    if (const int voice = VoiceOverId(name); voice >= 0) {
        if (auto* voices = GetComponent<VoiceOverManager_2>()) voices->PlayVoiceOver(voice);
    }
    // One copy at a time: a quick second press never leaves the first one behind.
    DraggableItem::DestroyAll();
    DraggableItem* copy = SpawnCopy();
    // Stored before the null check, so after a failed spawn item is empty and OnDisable has no
    // older copy to discard.
    item = copy;
    if (!copy) return;
    copy->SetView(objectImage.Get(), dragableObjectTag, name);
    if (spawnAlwaysDraggableItems) {
        copy->IsDraggable();
        copy->checkTag = name;
    }
    copy->GetGameObject()->SetName(name);
    // The drop targets are handed over on press, so the handler snaps to the ones given by the
    // latest SetPlaceHolders.
    if (auto* handler = GetComponent<ItemDragHandler2>()) handler->snapPositions = placeHolders;
    if (auto* relay = GetComponent<MerrowinDrag>()) relay->SetTransform(copy->GetGameObject());
    AskForRewardedAd(carried);
}

void SubMenuHolder::AskForRewardedAd(engine::GameObject* carried) {
    engine::Transform* badge = carried ? carried->GetTransform()->Find(SubMenuController::kRewardBadge) : nullptr;
    // A hidden badge means the item is already free to use, so no ad is requested.
    if (!badge || !badge->GetGameObject()->ActiveSelf()) return;
    auto* ads = Assets::BRMAds::BRMAdsHandler::Instance();
    if (!ads) return;
    const std::string name = ItemName();
    // The callback can run after the panel has been refilled and this button destroyed, so it
    // holds Refs that are checked again and its own copy of the name. The unlock is thus recorded
    // even when the button is gone.
    ads->ShowReward([self = engine::Ref<SubMenuHolder>(this),
                     badgeObject = engine::Ref<engine::GameObject>(badge->GetGameObject()), name] {
        const auto* driver = Assets::BRMAds::AdManager::Instance();
        // Either kind of ad counts; if neither flag is set, the badge stays and nothing is
        // unlocked.
        if (!driver || !(driver->isRewardedAdShowed || driver->isInterstitialAdShowed)) return;
        if (SubMenuHolder* holder = self.Get()) {
            if (auto* relay = holder->GetComponent<MerrowinDrag>()) relay->OnPointerUpReleaseFunctionality();
        }
        if (engine::GameObject* shown = badgeObject.Get()) shown->SetActive(false);
        // BadgeAllowed looks the name up here on the next fill; hiding the badge above only
        // affects the present button.
        if (SubMenuController* panel = SubMenuController::Instance.Get()) panel->Mylist.push_back(name);
    });
}

void SubMenuHolder::OnButtonUp(engine::GameObject* /*carried*/) {
    // Without this the relay would go on pointing at the released copy.
    if (auto* relay = GetComponent<MerrowinDrag>()) relay->SetTransform(GetGameObject());
}

void SubMenuHolder::OnSubMenuButtonClick() {
    if (dragableObjectTag == "ShopBG") return;
    DraggableItem* copy = SpawnCopy();
    if (!copy) return;
    copy->SetView(objectImage.Get(), dragableObjectTag, "");
    // Here the copy's own relay is pointed at the copy, so it can be dragged by itself, unlike in
    // OnButtonDown, where the button's relay carries it.
    if (auto* relay = copy->GetComponent<MerrowinDrag>()) relay->SetTransform(copy->GetGameObject());
}

void SubMenuHolder::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // With the list switched off during the press, dragging an item does not scroll it as well;
    // OnPointerUp must follow to switch it on again.
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(false);
}

void SubMenuHolder::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(true);
}

}  // namespace com::Merrowin::BakeryArrangement
