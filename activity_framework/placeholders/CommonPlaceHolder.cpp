/*
 * Turns the name of a dropped item into a visible child. The base handles the drop first, then
 * listed variants are hidden according to tag, item and scene, and finally the first child with
 * the exact name is shown. Showing comes last, so a match that was just hidden in the loop still
 * ends up visible.
 */
#include "activity_framework/placeholders/CommonPlaceHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"

namespace {

std::string ActiveScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

bool IsOneOf(const std::string& name, const char* a, const char* b) { return name == a || name == b; }

}  // namespace

void CommonPlaceHolder::OnItemPlaced(const std::string& itemName) {
    KidsRoomPlaceholder::OnItemPlaced(itemName);
    const std::string scene = ActiveScene();
    for (const auto& ref : subItemList) {
        engine::GameObject* variant = ref.Get();
        if (!variant) continue;
        // Animals stay through ordinary drops: "Decor1" hides those that are showing, while
        // another item's name leaves them alone.
        const bool animal = variant->CompareTag("Animal");
        if (animal && IsOneOf(itemName, "Decor1", "Decor2") && variant->ActiveInHierarchy()) {
            variant->SetActive(false);
        }
        if (variant->CompareTag("FlowerMessageCard") && IsOneOf(itemName, "MessageCard1", "MessageCard2") &&
            variant->ActiveInHierarchy()) {
            variant->SetActive(false);
        }
        if (!animal && scene != "FlowerShopNew") variant->SetActive(false);
    }
    engine::Transform* match = nullptr;
    for (engine::Transform* child : GetTransform()->Children()) {
        if (child->GetGameObject()->Name() == itemName) {
            match = child;
            break;
        }
    }
    // A name that no variant has shows nothing and forgets nothing.
    if (!match) return;
    curActiveObj = match->GetGameObject();
    if (UseOnlyOneItem && scene == "FarmAnimals") {
        // The list holds at most the last drop here. The old entry is hidden before the new one is
        // shown, so dropping the same item twice leaves it visible.
        if (!DroppedObjects.empty()) {
            if (engine::GameObject* previous = DroppedObjects.front().Get()) previous->SetActive(false);
            DroppedObjects.erase(DroppedObjects.begin());
        }
        DroppedObjects.push_back(curActiveObj);
    }
    curActiveObj->SetActive(true);
}
