/*
 * Guides the player's hand through a bake. For the ingredients, RemoveUnActiveObjects drops those
 * already gone, leaves the first remaining one as the only one that can be picked up, and points
 * the hand from it to its snap position. For the decoration, StartDragAnim and ChangeTutorialPath
 * work through a shared list of end positions, whose front is the current target. Both routes end
 * in SetPath, which turns scene places into points beside the hand. The selected item id ties the
 * two together, so the ingredient filter has to run before the drag hint for a new bake.
 */
#include "arrangement_games/bakery/TutorialManager.h"

#include <algorithm>

#include "activity_framework/drag_drop/ItemDragHandler.h"
#include "activity_framework/game_menus/CommonLockableController.h"
#include "activity_framework/phases/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"

namespace {

void PlayClick() {
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClickSound();
}

// Sets both the collider and the raycast target, since an ingredient may carry either and one left
// on could still take the press.
void Pickable(engine::GameObject& ingredient, bool pickable) {
    if (auto* collider = ingredient.GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(pickable);
    if (auto* image = ingredient.GetComponent<engine::Image>()) image->SetRaycastTarget(pickable);
}

}  // namespace

void TutorialManager::AwakeChild() {
    instance = this;
    MenuTutorialController::AwakeChild();
}

// Takes the instance again on each enable, so the manager enabled last is the one found through
// it.
void TutorialManager::OnEnable() {
    instance = this;
    MenuTutorialController::OnEnable();
}

void TutorialManager::StartTutorialForBakery() {
    PlayClick();
    if (!IsTutorialOn()) return;
    TogglePointer(true);
    RemoveUnActiveObjects();
}

void TutorialManager::RemoveUnActiveObjects() {
    const auto* game = com::Merrowin::Core::GameController::Instance();
    // Without a game controller the first bake, id 0, is assumed.
    selectedItemId = game ? game->SelectedItemId() : 0;
    auto flow = std::find_if(tutorialFlow.begin(), tutorialFlow.end(),
                             [this](const TutorialFlow& entry) { return entry.itemId == selectedItemId; });
    if (flow == tutorialFlow.end()) return;
    // Removes used ingredients from the flow itself, not from a copy, so the next one moves to
    // index 0. With flour, eggs and milk listed and flour switched off, eggs becomes first. It
    // also drops null references, which the loops below dereference unchecked.
    std::erase_if(flow->ingredients,
                  [](const engine::Ref<engine::GameObject>& object) { return !object || !object->ActiveSelf(); });
    if (!IsTutorialOn()) {
        // Without the tutorial every ingredient can be picked up.
        for (const auto& ingredient : flow->ingredients) Pickable(*ingredient, true);
        return;
    }
    TogglePointer(true);
    for (std::size_t i = 0; i < flow->ingredients.size(); ++i) {
        engine::GameObject& ingredient = *flow->ingredients[i];
        // Only index 0 can be picked up, which forces the listed order while the tutorial runs.
        Pickable(ingredient, i == 0);
        if (i != 0) continue;
        const auto* handler = ingredient.GetComponent<com::Merrowin::Core::Example::ItemDragHandler>();
        if (handler && !handler->snapPositions.empty() && handler->snapPositions.front())
            SetPath(ingredient.GetTransform(), handler->snapPositions.front()->GetTransform());
    }
}

engine::Transform* TutorialManager::Proxy(engine::Ref<engine::Transform>& proxy, const char* name,
                                          const engine::Transform* at) {
    engine::Transform* hand = pointer ? pointer->GetTransform()->Parent() : nullptr;
    if (!hand || !at) return nullptr;
    if (!proxy) proxy = engine::GameObject::Create(name, hand)->GetTransform();
    const engine::Camera* camera = engine::Camera::Main();
    proxy->SetPosition(camera ? camera->WorldToScreenPoint(at->Position()) : at->Position());
    return proxy.Get();
}

void TutorialManager::SetPath(engine::Transform* from, engine::Transform* to) {
    engine::Transform* start = Proxy(from_, "HandFrom", from);
    engine::Transform* end = Proxy(to_, "HandTo", to);
    // A missing end leaves the previous path running, as the base class is not called.
    if (!start || !end) return;
    if (pointer) pointer->GetTransform()->SetLocalScale({1, 1, 1});
    TutorialController::SetPath(start, end);
}

void TutorialManager::StartDragAnim() {
    // Here the id is a position in _items, while the ingredient flow is searched by its itemId
    // field, so the order of _items must match the ids.
    if (selectedItemId < 0 || static_cast<std::size_t>(selectedItemId) >= _items.size()) return;
    const MainItemForTutorial& item = _items[static_cast<std::size_t>(selectedItemId)];
    const int groups = static_cast<int>(item._placementPositions.size());
    if (index >= groups) return;
    if (_placementPositionsSet.empty()) {
        // The group is chosen by its menuId, not by its place in the list, and several groups with
        // the same menuId are joined.
        for (const auto& group : item._placementPositions) {
            if (group.menuId == index)
                _placementPositionsSet.insert(_placementPositionsSet.end(), group.endPositions.begin(),
                                              group.endPositions.end());
        }
    }
    if (!fromPos || _placementPositionsSet.empty() || !_placementPositionsSet.front()) return;
    SetPath(fromPos.Get(), _placementPositionsSet.front().Get());
    // Advances only once a path was set, so a call that returned early tries the same group again.
    ++index;
}

void TutorialManager::ChangeTutorialPath(const std::string& itemName) {
    if (std::find(TotalMenuItemsString.begin(), TotalMenuItemsString.end(), itemName) != TotalMenuItemsString.end())
        return;
    TotalMenuItemsString.push_back(itemName);
    // The last spot is kept, so the front of the list stays valid.
    if (_placementPositionsSet.size() > 1) _placementPositionsSet.erase(_placementPositionsSet.begin());
}

// A category placed again leaves the path alone, but the menu is still told each time.
void TutorialManager::OnItemPlaced(const std::string& categoryName, engine::GameObject* /*target*/) {
    ChangeTutorialPath(categoryName);
    if (auto* menu = engine::GameObject::FindObjectOfType<CommonLockableController>()) menu->OnItemUsed(categoryName);
}

void TutorialManager::OnClick_Tutotrial() {
    PlayClick();
    if (DialogBoxController* dialogs = DialogBoxController::Instance.Get()) dialogs->OpenTutorialPopup();
}

void TutorialManager::Enable_Tutorial() { TogglePointer(IsTutorialOn()); }
