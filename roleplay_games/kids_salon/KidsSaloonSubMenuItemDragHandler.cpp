/*
 * Turns the drag of a salon tool into cleaning progress. Each drag event runs OnDragCalled, which
 * finds the tagged spots around the carried copy, changes their images and steps the cleaning
 * phase's countdown, then has CheckingTimerToFinish see whether the tool is finished. OnPointerUp
 * ends the drag: a finished rub is reported to the strip, an early release is a miss, and a tool
 * that isn't rubbed goes to Drop, which reports through its placeholder. The countdown belongs to
 * the phase, so it outlasts a single drag.
 */
#include "roleplay_games/kids_salon/KidsSaloonSubMenuItemDragHandler.h"

#include <string>
#include <vector>

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/game_menus/SubMenuHolder.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "roleplay_games/kids_salon/HairCleanPlaceholder.h"
#include "roleplay_games/kids_salon/KidsSaloonCleaningPhase.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuController.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuItemHolder.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
constexpr auto& kProfile = KidsSaloonTable::kProfile;

// Only the picture is switched, not the object or its collider, so a spot hidden here can still be
// found by a later rub. A spot without an Image is left alone.
void SetImage(engine::Collider2D* collider, bool enabled) {
    if (auto* image = collider->GetGameObject()->GetComponent<engine::Image>()) image->SetEnabled(enabled);
}

bool Tagged(const engine::Collider2D* collider, const char* tag) { return collider->GetGameObject()->CompareTag(tag); }

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
    for (const auto& object : objects) {
        if (object) object->SetActive(show);
    }
}

void Miss() {
    if (auto* game = com::Merrowin::Core::GameController::Instance()) game->PlayShakeEffect();
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayWrongAnswer();
}

}  // namespace

void KidsSaloonSubMenuItemDragHandler::OnEnable() {
    ItemDragHandler2::OnEnable();
    subMenuController = engine::GameObject::FindObjectOfType<KidsSaloonSubMenuController>();
}

void KidsSaloonSubMenuItemDragHandler::OnDisable() {
    subMenuController = nullptr;
    ItemDragHandler2::OnDisable();
}

// With the limit at 1000, calls 1 to 1000 return true; call 1001 sets the count back to 0 and
// returns false. The count carries over from one drag event to the next.
bool KidsSaloonSubMenuItemDragHandler::CountOverlap() {
    if (++collisionCount > kProfile.overlapLimit) {
        collisionCount = 0;
        return false;
    }
    return true;
}

void KidsSaloonSubMenuItemDragHandler::OnDragCalled(engine::GameObject* copy) {
    if (!copy) return;
    auto* item = copy->GetComponent<DraggableItem>();
    KidsSaloonCleaningPhase* phase = KidsSaloonCleaningPhase::sp.Get();
    KidsSaloonGameController* game = KidsSaloonGameController::instance.Get();
    engine::Physics2D* physics = engine::Physics2D::Current();
    if (item && item->ISAlwaysDraggable() && phase && physics) {
        const std::vector<engine::Collider2D*> hits =
            physics->OverlapCircleAll(engine::Vector2(copy->GetTransform()->Position()), kProfile.rubRadius);
        const std::string& tool = item->checkTag;
        // Runs once per matching spot, so two spots under the tool step the countdown twice in one
        // event. The sound numbers are the indices in KidsSaloonTable::kToolSounds and must change
        // together with them.
        auto step = [&](int sound) {
            phase->CountDownStep();
            if (game) game->PlayAudio(sound);
        };
        if (tool == "Shampoo") {
            for (engine::Collider2D* hit : hits) {
                if (Tagged(hit, "Shampoo")) {
                    step(0);
                    SetImage(hit, true);
                }
                // Checked for whatever lies under the tool, not just Shampoo spots, but with
                // nothing under it the loop doesn't run and the foam isn't shown.
                if (game && phase->countdown.AtOrBelow(kProfile.effectAtSeconds)) {
                    if (engine::GameObject* foam = game->SelectedOf(game->BubblesEffects)) foam->SetActive(true);
                }
            }
        } else if (tool == "Shower") {
            if (!hits.empty() && item->waterparticle()) item->waterparticle()->SetActive(true);
            for (engine::Collider2D* hit : hits) {
                if (Tagged(hit, "Shampoo")) {
                    step(3);
                    SetImage(hit, false);
                }
                // Leaving here also skips the finish check at the end of the method, so a
                // countdown that has just run out is noticed on a later event.
                if (!CountOverlap()) return;
                if (Tagged(hit, "Shower")) {
                    SetImage(hit, true);
                } else if (Tagged(hit, "FaceMask")) {
                    // The mask goes as a whole object, unlike the other spots, which lose only
                    // their picture.
                    hit->GetGameObject()->SetActive(false);
                }
                if (phase->countdown.AtOrBelow(kProfile.effectAtSeconds) && !IsAllowedToShowWaterDropEffect) {
                    // Set before the coroutine starts, so neither the next hit in this loop nor a
                    // later drag event starts a second run.
                    IsAllowedToShowWaterDropEffect = true;
                    StartCoroutine(ChangeStatusOfWaterDropBubbles(kProfile.waterDropStep));
                }
            }
        } else if (tool == "HairDryer") {
            if (!hits.empty() && item->fogparticle()) item->fogparticle()->SetActive(true);
            for (engine::Collider2D* hit : hits) {
                if (Tagged(hit, "ShardsHair")) {
                    step(1);
                    SetImage(hit, true);
                }
                if (!CountOverlap()) return;
                if (Tagged(hit, "HairDryer")) {
                    SetImage(hit, true);
                } else if (Tagged(hit, "Shower")) {
                    SetImage(hit, false);
                }
                if (game && phase->countdown.AtOrBelow(kProfile.effectAtSeconds)) ShowAll(game->WaterDropEffect, false);
            }
        } else if (tool == "Comb") {
            for (engine::Collider2D* hit : hits) {
                if (!Tagged(hit, "ShardsHair")) continue;
                step(2);
                // Only ShardsHair spots count here, while the shower and dryer count each hit. The
                // spot that passes the limit has already stepped the countdown but keeps its
                // picture.
                if (!CountOverlap()) return;
                SetImage(hit, false);
            }
        }
    }
    // Kept for CheckingTimerToFinish, which ends the drag with this copy; OnPointerUp clears it
    // again.
    transforms = copy;
    CheckingTimerToFinish();
}

void KidsSaloonSubMenuItemDragHandler::CheckingTimerToFinish() {
    const KidsSaloonCleaningPhase* phase = KidsSaloonCleaningPhase::sp.Get();
    if (phase && phase->countdown.Done() && transforms) OnPointerUp(transforms.Get());
}

engine::Routine KidsSaloonSubMenuItemDragHandler::ChangeStatusOfWaterDropBubbles(double waitTime) {
    KidsSaloonGameController* game = KidsSaloonGameController::instance.Get();
    if (!game) co_return;
    if (engine::GameObject* foam = game->SelectedOf(game->BubblesEffects)) foam->SetActive(false);
    // The list is copied because the routine pauses between drops, and each drop is tested after
    // its wait since it may be gone by then. At 0.3 s a step the third drop shows about 0.9 s
    // after the start.
    const std::vector<engine::Ref<engine::GameObject>> drops = game->WaterDropEffect;
    for (const auto& drop : drops) {
        co_await engine::Wait::Seconds(waitTime);
        if (drop) drop->SetActive(true);
    }
}

// Reached from a lifted finger and from CheckingTimerToFinish alike. The pointer and the
// remembered copy are reset even when there is no copy to handle.
void KidsSaloonSubMenuItemDragHandler::OnPointerUp(engine::GameObject* copy) {
    ShowTutorialPointer();
    transforms = nullptr;
    if (!copy) return;
    auto* item = copy->GetComponent<DraggableItem>();
    if (!item) return;
    KidsSaloonCleaningPhase* phase = KidsSaloonCleaningPhase::sp.Get();
    if (phase && phase->TimerAudio) phase->TimerAudio->SetActive(false);
    // Has to come before Drop, which reads closestDistance to find its target.
    SetClosestDistanceTarget(copy->Name());
    if (item->ISAlwaysDraggable()) {
        if (phase && phase->countdown.Done()) {
            // Without the reset the next tool would find the countdown already done on its first
            // drag event.
            phase->ResetCountdown();
            // The name is taken before the copy is discarded, as the strip needs it afterwards.
            const std::string tool = copy->Name();
            DraggableItem::Discard(copy);
            if (KidsSaloonSubMenuController* strip = subMenuController.Get()) strip->OnItemUsed(tool);
            return;
        }
        // Let go early: what is left stays for the next drag of a tool.
        Miss();
    } else {
        Drop(*copy);
    }
    DraggableItem::Discard(copy);
}

void KidsSaloonSubMenuItemDragHandler::Drop(engine::GameObject& copy) {
    engine::GameObject* target = closestDistance.Get();
    const std::string tool = copy.Name();
    // The target's name has to contain the tool's name, so "FaceMask" would fit a target called
    // "FaceMask1". A missing target fails here, which keeps the distance test below from using a
    // null pointer.
    const bool matches = target && target->Name().find(tool) != std::string::npos;
    if (!matches ||
        !com::Merrowin::Utils::Snap::CanSnap(copy.GetTransform()->Position(), target->GetTransform()->Position(),
                                             kProfile.toolDropDistance)) {
        Miss();
        return;
    }
    if (auto* slot = GetComponent<KidsSaloonSubMenuItemHolder>()) slot->LockMenuItem(true);
    // The tool's own picture from its slot.
    const auto* slot = GetComponent<com::Merrowin::BakeryArrangement::SubMenuHolder>();
    const engine::SpritePtr sprite = slot && slot->objectImage ? slot->objectImage->GetSprite() : nullptr;
    if (!sprite) return;
    if (auto* image = target->GetComponent<engine::Image>()) {
        image->SetSprite(sprite);
        image->SetAlpha(1.0f);
    }
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayDropSound();
    auto* placeholder = target->GetComponent<HairCleanPlaceholder>();
    if (!placeholder) return;
    placeholder->OnItemPlaced(tool);
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    // Holds a reference to the strip and its own copy of the name, because OnPointerUp discards
    // the carried copy as soon as Drop returns. The strip is looked up again when the callback
    // runs and skipped if it is gone.
    placeholder->OnItemUsed([strip = subMenuController, tool] {
        if (KidsSaloonSubMenuController* live = strip.Get()) live->OnItemUsed(tool);
    });
}
