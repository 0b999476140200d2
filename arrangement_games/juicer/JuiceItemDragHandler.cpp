/*
 * Decides what happens when an ingredient is let go: a drop near enough to the closest target is
 * counted by the creation phase, and another goes back to its resting place. Two positions are
 * kept for this: the world position Pos for a missed drop, and the local home_ for setting the
 * shelf up again. On a good drop the tutorial is told both before and after the item is switched
 * off.
 */
#include "arrangement_games/juicer/JuiceItemDragHandler.h"

#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/juicer/JuicerCreationPhase.h"
#include "arrangement_games/juicer/JuicerTable.h"
#include "arrangement_games/juicer/JuicerTutorialManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/audio/MerrowinAudioController.h"

namespace com::Merrowin::juicer {

void JuiceItemDragHandler::Awake() {
    ItemDragHandler::Awake();
    home_ = GetTransform()->LocalPosition();
}

void JuiceItemDragHandler::GoHome() { GetTransform()->SetLocalPosition(home_); }

void JuiceItemDragHandler::Start() {
    Pos = GetTransform()->Position();
    // Taken a second time after the delay, since layout may still move the item after Start; a
    // missed drop returns to this later value.
    Invoke("TakeRestingPlace", kRestingDelay, [this] { Pos = GetTransform()->Position(); });
}

void JuiceItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    // Nothing was carried, so this was no drop: the tutorial's hand just comes back.
    if (!carried) {
        if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(true);
        return;
    }
    SetClosestDistanceTarget();
    engine::GameObject* target = closestDistance.Get();
    MerrowinAudioController* audio = MerrowinAudioController::Instance();
    // Having no target at all counts as a miss, the same as being too far away.
    if (!target || !Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(),
                                         JuicerTable::kProfile.ingredientDistance)) {
        if (Core::GameController* game = Core::GameController::Instance()) game->PlayShakeEffect();
        carried->GetTransform()->SetPosition(Pos);
        if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(true);
        return;
    }
    if (audio) audio->PlayDropSound();
    carried->GetTransform()->SetLocalPosition(target->GetTransform()->LocalPosition());
    JuicerTutorialManager* tutorial = JuicerTutorialManager::instance.Get();
    if (tutorial) tutorial->ChangeIngredientForMove();
    if (audio && audio->IsSound && carried->Name() == JuicerTable::kIceCubes) {
        // The sound comes from the parent's source because the ice itself is switched off just
        // below.
        engine::Transform* parent = carried->GetTransform()->Parent();
        if (auto* ice = parent ? parent->GetGameObject()->GetComponent<engine::AudioSource>() : nullptr) ice->Play();
    }
    // Must come before RemoveUnActiveObjects, which is called once this item is inactive. It also
    // means OnItemPlaced receives an ingredient that is already hidden.
    carried->SetActive(false);
    Core::GameController* game = Core::GameController::Instance();
    if (auto* phase = dynamic_cast<JuicerCreationPhase*>(game ? game->currentPhase.Get() : nullptr))
        phase->OnItemPlaced(carried->GetTransform());
    if (tutorial) tutorial->RemoveUnActiveObjects();
}

void JuiceItemDragHandler::PlaySelectedObjectAudio() {
    if (auto* audio = MerrowinAudioController::Instance(); audio && itemAudio) audio->PlaySelectedAudio(itemAudio);
}

}  // namespace com::Merrowin::juicer
