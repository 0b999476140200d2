/*
 * Browses the puzzles in a shuffled loop and keeps one of them on screen. SetData stores the list
 * and builds the first entry; the next, previous and refresh actions all go through Build, which
 * restarts the PopulatePuzzles coroutine. That routine clears the holder, waits briefly, makes a
 * puzzle from the template and hands it the shared list with its index.
 */
#include "learning_games/join_dots/JoinDotsNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "learning_games/join_dots/JoinDotsActivityManager.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/join_dots/PuzzleObject.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_loading/UISceneLoader.h"

void JoinDotsNavigation::Awake() { instance_ = this; }

void JoinDotsNavigation::OnDestroy() {
    // A newer browser may already have registered itself, and its entry must not be wiped.
    if (instance_.Get() == this) instance_ = {};
}

void JoinDotsNavigation::Start() {
    auto wire = [this](engine::Button* button, void (JoinDotsNavigation::*action)()) {
        if (!button) return;
        // The handler holds a Ref rather than a bare `this`, so a press after the browser is gone
        // does nothing.
        button->OnClick().Set([self = engine::Ref<JoinDotsNavigation>(this), action] {
            if (self) (self.Get()->*action)();
        });
    };
    wire(NextButton.Get(), &JoinDotsNavigation::NextPuzzle);
    wire(PrevButton.Get(), &JoinDotsNavigation::PrevPuzzle);
    wire(BackButton.Get(), &JoinDotsNavigation::PressBack);
    if (engine::Image* hand = HandImage.Get()) {
        engine::Color c = hand->GetColor();
        // Only the alpha is cleared; the hand object stays active and keeps its colour.
        c.a = 0;
        hand->SetColor(c);
    }
}

void JoinDotsNavigation::OnEnable() {
    round_.AddBackHandler(this, [self = engine::Ref<JoinDotsNavigation>(this)] {
        if (self) self->PressBack();
    });
}

void JoinDotsNavigation::OnDisable() { round_.RemoveBackHandler(); }

void JoinDotsNavigation::SetData(const std::vector<GameData::JoinCharacterPuzzle>& puzzles) {
    // A fresh vector is filled before it replaces the old one, so holders of the previous list are
    // not disturbed. All puzzles start unsolved.
    auto all = std::make_shared<std::vector<DotsPuzzleHolder>>();
    for (const auto& puzzle : EnumeratorExtensions::Shuffle(puzzles)) all->push_back({puzzle, false});
    _allPuzzles = std::move(all);
    Build(0);
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
}

const DotsPuzzleHolder* JoinDotsNavigation::CurrentPuzzle() const {
    if (!_allPuzzles || _currentPuzzleIndex < 0 || _currentPuzzleIndex >= PuzzleCount()) return nullptr;
    return &(*_allPuzzles)[_currentPuzzleIndex];
}

void JoinDotsNavigation::Build(int index) {
    if (PuzzleCount() == 0) return;
    // A build still waiting is cancelled first; otherwise two quick requests could each add a
    // puzzle to the holder.
    StopAllCoroutines();
    StartCoroutine(PopulatePuzzles(index));
}

engine::Routine JoinDotsNavigation::PopulatePuzzles(int index) {
    // Set before the wait, so CurrentPuzzle already names the coming puzzle while ShownPuzzle is
    // still null.
    _currentPuzzleIndex = index;
    BlocksRayast(false);
    if (engine::RectTransform* content = PuzzleHolder.Get()) {
        for (int i = content->ChildCount() - 1; i >= 0; --i)
            engine::Object::Destroy(content->GetChild(i)->GetGameObject());
    }
    shown_ = {};
    co_await engine::Wait::Seconds(JoinDotsActivityTable::kBuildDelay);
    // The controls return before the template is tried, so the child can still move on if it makes
    // no puzzle.
    BlocksRayast(true);
    if (!PuzzlePrefab || !PuzzleHolder) co_return;
    engine::GameObject* copy = PuzzlePrefab(PuzzleHolder.Get());
    auto* puzzle = copy ? copy->GetComponent<PuzzleObject>() : nullptr;
    if (!puzzle) {
        engine::Log::Error("JoinDots: the puzzle template made no puzzle");
        co_return;
    }
    shown_ = puzzle;
    puzzle->SetData(_allPuzzles, index, HandImage, DefaultHandSprite, AltHandSprite);
    // A touch left over from the previous puzzle would make MakingLines connect the new puzzle's
    // first line at once.
    if (auto* manager = JoinDotsActivityManager::Existing()) manager->onTouch = false;
}

void JoinDotsNavigation::NextPuzzle() {
    const int count = PuzzleCount();
    if (count == 0) return;
    // The upper bound is count, not count - 1, so that stepping past the end can be seen and
    // wrapped: with 6 puzzles, 5 goes to 6 and then to 0. A single puzzle is rebuilt in place.
    int index = std::clamp(_currentPuzzleIndex + 1, 0, count);
    if (index > count - 1) index = 0;
    Build(index);
}

void JoinDotsNavigation::PrevPuzzle() {
    const int count = PuzzleCount();
    if (count == 0) return;
    int index = _currentPuzzleIndex - 1;
    if (index < 0) index = count - 1;
    Build(index);
}

void JoinDotsNavigation::RefreshPuzzle() {
    const DotsPuzzleHolder* current = CurrentPuzzle();
    // A rebuild throws away the lines drawn so far, so a solved puzzle is left standing.
    if (!current || current->Solved) return;
    Build(_currentPuzzleIndex);
}

void JoinDotsNavigation::PressBack() {
    if (audioController) audioController->PlayAudioByTag(JoinDotsActivityTable::kClickTag);
    round_.Leave();
}

void JoinDotsNavigation::BlocksRayast(bool enable) {
    if (engine::CanvasGroup* group = Group.Get()) {
        group->SetAlpha(enable ? 1.0f : 0.0f);
        group->SetInteractable(enable);
        group->SetBlocksRaycasts(enable);
    }
}
