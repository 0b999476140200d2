/*
 * Turns presses, drags and taps on a dot into links of the outline. A press on a dot in the
 * Current state opens linking through the manager's LinkPossible; entering a linkable dot with the
 * button held, or tapping it, then ends in Link, which passes the step on to the puzzle. Linking
 * dot 0 closes the outline, so it has to become linkable last.
 */
#include "learning_games/join_dots/Dot.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "learning_games/join_dots/JoinDotData.h"
#include "learning_games/join_dots/JoinDotsActivityManager.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/join_dots/MakingLines.h"
#include "learning_games/join_dots/PuzzleObject.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/ParticleController.h"

void Dot::Start() {
    // Parts of the sprite less than half opaque ignore the pointer, so its transparent corners do
    // not count as the dot.
    if (Image) Image->SetAlphaHitTestMinimumThreshold(0.5f);
}

// The beat of a Current dot loops without end, so it must be stopped before its transform goes
// away.
void Dot::OnDestroy() {
    scale_.Kill();
    punch_.Kill();
}

// A killed tween leaves the scale wherever it was, so it is put back to 1 before the new look
// starts its own.
void Dot::SetCurrentState(State state) {
    _currentState = state;
    scale_.Kill();
    punch_.Kill();
    if (Image) Image->GetGameObject()->GetTransform()->SetLocalScale({1, 1, 1});
    if (joinDotData) joinDotData->SetImageProperties(*this, state, scale_, punch_);
}

void Dot::SetObjectKey(std::string key) {
    _objectKey = std::move(key);
    if (Key) Key->SetText(_objectKey);
}

// Leaves isLinked, isLinkable and isFirst untouched; the first two are set through SetState.
void Dot::SetData(State state, PuzzleObject* puzzle, std::string label, int index, engine::Vector2 position) {
    SetCurrentState(state);
    SetObjectKey(std::move(label));
    _puzzle = puzzle;
    _dotIndex = index;
    OrigPosition = position;
}

void Dot::SetState(State state, bool linkable, bool linked) {
    SetCurrentState(state);
    isLinkable = linkable;
    isLinked = linked;
}

void Dot::OnPointerDown(engine::PointerEventData& eventData) {
    auto* manager = JoinDotsActivityManager::Existing();
    if (!manager) return;
    // A line may start from dot 0, a linked dot, or one that has started a line before, as isFirst
    // is not cleared here.
    if (_dotIndex == 0 || isLinked || isFirst) {
        isFirst = true;
        manager->onDots = true;
        manager->ClickDots(eventData.position.x, eventData.position.y);
    }
    if (_currentState == State::Current) manager->LinkPossible = true;
}

void Dot::SpeakLabel() {
    auto* manager = JoinDotsActivityManager::Existing();
    if (!manager || !manager->AudioController) return;
    manager->AudioController->TriggerAudio(_objectKey);
    manager->AudioController->PlayAudioByTag(JoinDotsActivityTable::kJoinTag);
}

void Dot::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    auto* manager = JoinDotsActivityManager::Existing();
    const auto* input = engine::Input::Current();
    const bool dragging = input && input->GetMouseButton(0);
    if (!manager || !dragging || !manager->LinkPossible || !isLinkable || isLinked) return;
    if (auto* particles = ParticleController::Instance()) particles->OnItemMatchSuccess();
    SpeakLabel();
    manager->onTouch = true;
    Link();
}

// Unlike dragging, a tap does not need LinkPossible. A dot already linked by the drag is turned
// away, so one gesture cannot link it twice.
void Dot::OnPointerClick(engine::PointerEventData& eventData) {
    auto* manager = JoinDotsActivityManager::Existing();
    if (!manager || !isLinkable || isLinked) return;
    SpeakLabel();
    if (auto* lines = MakingLines::Instance.Get()) lines->OnclickLine();
    manager->ClickDots(eventData.position.x, eventData.position.y);
    manager->onTouch = true;
    Link();
}

void Dot::Link() {
    // Both flags change before the puzzle is told, so a further event on this dot is ignored.
    isLinked = true;
    isLinkable = false;
    SetCurrentState(State::Current);
    PuzzleObject* puzzle = _puzzle.Get();
    if (auto* lines = MakingLines::Instance.Get(); lines && puzzle) {
        // Capped at the number of dots: a closed outline of 5 dots has 5 lines.
        if (lines->currLines < static_cast<int>(puzzle->Dots().size())) ++lines->currLines;
    }
    if (!puzzle) return;
    puzzle->Linking(_dotIndex);
    if (_dotIndex == 0) {
        if (auto* manager = JoinDotsActivityManager::Existing()) manager->LinkPossible = false;
        puzzle->PuzzleSolved();
    }
}
