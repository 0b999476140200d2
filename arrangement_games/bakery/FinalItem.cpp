/*
 * Presents the finished bake: it switches the element on, grows it to full size, points the hand
 * at the done button and hands over to the making phase for the confetti and popup.
 */
#include "arrangement_games/bakery/FinalItem.h"

#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/CreationPhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void FinalItem::OnStateStart() {
    State::OnStateStart();
    engine::GameObject* bake = BindElement()->GetGameObject();
    bake->SetActive(true);
    element->ToggleCollider(true);
    // Out of the oven with a bounce.
    bake->GetTransform()->SetLocalScale({0.6f, 0.6f, 1});
    engine::TransformTweens::Scale(bake->GetTransform(), {1, 1, 1}, 0.5);
    const BakeryGameController* baker = BakeryGameController::instance.Get();
    // The hand needs the button's position, so it stays as it was if the controller or the button
    // is missing.
    if (TutorialController* tutorial = TutorialController::Instance(); tutorial && baker && baker->creationDoneButton) {
        tutorial->TogglePointer(true);
        tutorial->ToggleScale(baker->creationDoneButton->GetTransform()->Position(), true);
    }
    // This also starts the timer that takes the hand away again.
    if (auto* making = com::Merrowin::Core::Example::CreationPhase::Instance.Get()) making->OnClick_FinalItem();
}

void FinalItem::OnChangeState() { ElementObject()->SetActive(false); }
