/*
 * Leads the hand through one juice's ingredients. The scene hook starts the tutorial on the live
 * instance, which reads the chosen juice from the game controller, drops the ingredients no longer
 * shown from that juice's list, lets just the front one take the finger and runs the hand from it
 * to the flow's selection item. The list is used up along the way, so calling
 * ChangeIngredientForMove again moves on to the next ingredient.
 */
#include "arrangement_games/juicer/JuicerTutorialManager.h"

#include <algorithm>

#include "activity_framework/SceneHooks.h"
#include "activity_framework/phases/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void JuicerTutorialManager::RegisterSceneHooks() {
    // The instance is looked up when the hook fires, so registering needs no manager yet, and a
    // destroyed one is skipped.
    com::Merrowin::Core::SceneHooks::For(kSceneName).tutorialRequested = [] {
        if (JuicerTutorialManager* juicer = instance.Get()) juicer->StartTutorialForJuice();
    };
}

void JuicerTutorialManager::StartTutorialForJuice() {
    if (!isTutorialOn) return;
    TogglePointer(true);
    ChangeIngredientForMove();
}

void JuicerTutorialManager::ChangeIngredientForMove() {
    if (auto* game = com::Merrowin::Core::GameController::Instance()) selectedItemId = game->SelectedItemId();
    RemoveUnActiveObjects();
}

// The id is an index into tutorialFlow and is not compared with itemId: with four flows 3 gives
// the last, while 4 or -1 gives null.
TutorialFlow* JuicerTutorialManager::Flow() {
    if (selectedItemId < 0 || static_cast<std::size_t>(selectedItemId) >= tutorialFlow.size()) return nullptr;
    return &tutorialFlow[static_cast<std::size_t>(selectedItemId)];
}

void JuicerTutorialManager::RemoveUnActiveObjects() {
    TutorialFlow* flow = Flow();
    if (!flow) return;
    // Erasing comes before the tutorial check, so the list shrinks even with the tutorial off, and
    // it leaves no null entry for the loop below. An ingredient that is only hidden for a moment
    // is dropped for good too.
    std::erase_if(flow->ingredients,
                  [](const engine::Ref<engine::GameObject>& item) { return !item || !item->ActiveInHierarchy(); });
    if (!isTutorialOn) return;
    for (std::size_t i = 0; i < flow->ingredients.size(); ++i) {
        engine::GameObject* item = flow->ingredients[i].Get();
        // The ingredients are pictures on the canvas: the one that takes the finger is the one that can move.
        if (auto* picture = item->GetComponent<engine::Image>()) picture->SetRaycastTarget(i == 0);
    }
    if (!flow->ingredients.empty()) SetPath(flow->ingredients.front()->GetTransform(), flow->selectionItem.Get());
}

engine::Vector3 JuicerTutorialManager::OnOverlay(const engine::Transform* sceneObject) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!sceneObject) return {};
    return camera ? camera->WorldToScreenPoint(sceneObject->Position()) : sceneObject->Position();
}

engine::Transform* JuicerTutorialManager::Mark(engine::Ref<engine::GameObject>& mark, const char* name) {
    // Each mark is created once, beside the hand under the same parent, and then reused; without a
    // hand there is none.
    if (!mark && pointer) mark = engine::GameObject::Create(name, pointer->GetTransform()->Parent());
    return mark ? mark->GetTransform() : nullptr;
}

void JuicerTutorialManager::SetPath(engine::Transform* from, engine::Transform* to) {
    // The hand lives on the overlay: its path runs between marks there over the two scene objects.
    engine::Transform* start = Mark(fromMark_, "HandFrom");
    engine::Transform* end = Mark(toMark_, "HandTo");
    if (start && end && from && to) {
        start->SetPosition(OnOverlay(from));
        end->SetPosition(OnOverlay(to));
        from = start;
        to = end;
    }
    MenuTutorialController::SetPath(from, to);
    // A pulse that is switched off may have left the hand at some in-between size, so its starting
    // scale is put back.
    ScaleTween* pulse = scaleTween.Get();
    if (pulse && !pulse->Enabled() && pointer) pointer->GetTransform()->SetLocalScale(pulse->from);
}
