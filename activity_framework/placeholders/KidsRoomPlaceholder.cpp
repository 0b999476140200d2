/*
 * Shows, blinks or hides the hint object of a drop target, depending on the scene and the
 * tutorial. StartAnim begins the hint and OnItemPlaced ends it; the base's itemPlaced flag keeps
 * the blink from starting again after a drop.
 */
#include "activity_framework/placeholders/KidsRoomPlaceholder.h"

#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/scene/SceneManager.h"

namespace com::Merrowin::KidsRoom {

namespace {

constexpr const char* kKidsRoom = "KidsRoomArrangement";

bool InKidsRoom() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes && scenes->ActiveSceneName() == kKidsRoom;
}

bool TutorialOn() {
    const TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialOn();
}

}  // namespace

void KidsRoomPlaceholder::OnItemPlaced(const std::string& itemName) {
    PlaceHolder::OnItemPlaced(itemName);
    if (engine::GameObject* hint = currentPlaceholder.Get()) hint->SetActive(false);
    // The blink loop has no end of its own; left running, it would show the hint again within a
    // second.
    if (InKidsRoom() && TutorialOn()) StopAllCoroutines();
}

// Returns the hint even when it doesn't start it, as in the kids room with the tutorial off.
engine::GameObject* KidsRoomPlaceholder::StartAnim() {
    engine::GameObject* hint = currentPlaceholder.Get();
    if (!hint) return nullptr;
    if (!InKidsRoom()) {
        hint->SetActive(true);
    } else if (TutorialOn() && !itemPlaced) {
        StartCoroutine(Blink());
    }
    return hint;
}

engine::Routine KidsRoomPlaceholder::Blink() {
    while (true) {
        // The hint is looked up again after each wait because it may be gone by then.
        if (engine::GameObject* hint = currentPlaceholder.Get()) hint->SetActive(true);
        co_await engine::Wait::Seconds(kBlinkSeconds);
        if (engine::GameObject* hint = currentPlaceholder.Get()) hint->SetActive(false);
        co_await engine::Wait::Seconds(kBlinkSeconds);
    }
}

}  // namespace com::Merrowin::KidsRoom
