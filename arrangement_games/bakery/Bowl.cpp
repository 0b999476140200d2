/*
 * Brings the tray and the oven together as a timed chain. OnStateStart switches dragging off and
 * slides the tray, the end of that slide calls BowlArrived, and BowlArrived starts both the oven's
 * slide and the OpenOven coroutine, which gives dragging back as its last act. Each stage lasts
 * ovenTweenSeconds, so the tray can be carried about three such spans after the step starts.
 */
#include "arrangement_games/bakery/Bowl.h"

#include "activity_framework/drag_drop/ItemDragHandler.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/BakeryTable.h"
#include "arrangement_games/bakery/Microwave.h"
#include "arrangement_games/bakery/TutorialManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/audio/MerrowinAudioController.h"

void Bowl::OnStateStart() {
    State::OnStateStart();
    BindElement()->ToggleCollider(true);
    // The tray is carried only once the oven's door is open.
    if (auto* relay = GetComponent<com::Merrowin::Events::MerrowinDrag>()) relay->SetEnabled(false);
    if (auto* tutorial = TutorialManager::instance.Get()) tutorial->ChangeIngredientForMove();
    engine::TransformTweens::LocalMove(GetTransform(), bowlAnimPos, BakeryTable::kProfile.ovenTweenSeconds)
        .OnComplete([self = engine::Ref<Bowl>(this)] {
            if (self) self->BowlArrived();
        });
}

void Bowl::BowlArrived() {
    // Taken only after the slide, so the handler's start position is where the tray came to rest
    // and not where it stood before.
    if (auto* handler = GetComponent<com::Merrowin::Core::Example::ItemDragHandler>())
        handler->SetStartPos(GetTransform()->Position());
    if (microwave)
        engine::TransformTweens::LocalMove(microwave->GetTransform(), microwaveAnimPos,
                                           BakeryTable::kProfile.ovenTweenSeconds);
    StartCoroutine(OpenOven());
}

engine::Routine Bowl::OpenOven() {
    const double step = BakeryTable::kProfile.ovenTweenSeconds;
    if (NewBG) {
        if (auto* clips = NewBG->GetComponent<engine::Animator>()) clips->SetEnabled(true);
    }
    // The oven's slide began just before this coroutine with the same length, so this wait ends
    // about when the oven arrives; the next wait covers its growth in the same way.
    co_await engine::Wait::Seconds(step);
    engine::GameObject* oven = BakeryGameController::CurrentOven();
    if (oven) {
        if (auto* group = oven->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    }
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayDragSound();
    if (microwave)
        engine::TransformTweens::Scale(microwave->GetTransform(), {kOvenGrowth, kOvenGrowth, kOvenGrowth}, step);
    co_await engine::Wait::Seconds(step);
    if (oven) {
        if (auto* door = oven->GetComponent<Microwave>()) door->SetDoorOpen(true);
    }
    if (auto* relay = GetComponent<com::Merrowin::Events::MerrowinDrag>()) relay->SetEnabled(true);
}

void Bowl::OnChangeState() { ElementObject()->SetActive(false); }
