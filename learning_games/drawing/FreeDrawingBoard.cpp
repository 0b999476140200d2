/*
 * Connects the drawing scene to the learning round: it enters and leaves the round, answers taps
 * and ends a drawing. Proceed hands FinishRound a callback that clears the strokes and the state
 * they left in DrawingActivityManager and its line.
 */
#include "learning_games/drawing/FreeDrawingBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "learning_games/drawing/DrawingActivityManager.h"
#include "learning_games/drawing/FreeDrawingTable.h"
#include "learning_games/drawing/GenericDrawLine.h"
#include "ui/audio/AudioController.h"

namespace {

using Data = FreeDrawingTable;

constexpr float kTapPunch = 0.15f;
constexpr double kTapPunchSeconds = 0.3;

}  // namespace

void FreeDrawingBoard::OnEnable() {
    round_.Enter();
    round_.AddBackHandler(this, [this] { Back(); });
}

// The back handler captures a bare `this`, so it must go before the board does.
void FreeDrawingBoard::OnDisable() { round_.RemoveBackHandler(); }

void FreeDrawingBoard::OnPaletteTap(engine::Transform* button) {
    if (sounds) sounds->TriggerAudio(Data::kClickTag);
    if (!button) return;
    engine::TweenManager::Current().KillTarget(button, true);
    // A quick second tap would otherwise start its bounce from a half-swollen button.
    button->SetLocalScale({1, 1, 1});
    engine::TransformTweens::PunchScale(button, {kTapPunch, kTapPunch, 0}, kTapPunchSeconds, 4, 0.5);
}

void FreeDrawingBoard::Proceed() {
    // Ignores further taps until the round's callback has run.
    if (finishing_) return;
    finishing_ = true;
    if (sounds) sounds->TriggerAudio(Data::kClickTag);
    round_.FinishRound([self = engine::Ref<FreeDrawingBoard>(this)] {
        if (!self) return;
        self->finishing_ = false;
        self->ClearDrawing();
    });
}

void FreeDrawingBoard::ClearDrawing() {
    auto* manager = DrawingActivityManager::Instance();
    if (!manager || !manager->currFrame) return;
    engine::Transform* frame = manager->currFrame->GetTransform();
    // Goes backwards because each destroyed child shortens the list.
    for (int i = frame->ChildCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(frame->GetChild(i)->GetGameObject());
    if (auto* line = manager->drawLine.Get()) {
        // The line still points at a stroke destroyed above.
        line->lineRenderer = nullptr;
        line->linePoints.clear();
        line->lineCount = 0;
        line->isNewLineRequired = true;
    }
    manager->zIndex = 0;
    if (manager->proceed) manager->proceed->SetInteractable(false);
}

void FreeDrawingBoard::Back() {
    if (sounds) sounds->TriggerAudio(Data::kClickTag);
    round_.Leave();
}
