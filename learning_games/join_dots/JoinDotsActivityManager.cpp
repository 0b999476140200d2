/*
 * Prepares the scene's puzzle list and shares press state between the dots and the lines. Awake
 * filters the catalogue through Playable and records whether anything is left; Start then either
 * hands the list to PuzzleNavigation or leaves for the main menu with a toast. Awake has to run
 * before Start, because Start reads the ready_ flag that Awake sets. From then on Update moves the
 * trail with the pointer and, on release, ends the current link and raises the clean-up events.
 */
#include "learning_games/join_dots/JoinDotsActivityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizedText.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/join_dots/JoinDotsNavigation.h"
#include "learning_games/join_dots/OutlineDots.h"
#include "learning_games/join_dots/PuzzleObject.h"
#include "learning_games/join_dots/PuzzleObjectData.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/UIToastNotification.h"
#include "ui/scene_loading/UISceneLoader.h"

// Works on copies, so the catalogue records passed in stay unchanged. A null `pictures` is
// accepted: each kept puzzle then falls back to its listed positions.
std::vector<GameData::JoinCharacterPuzzle> JoinDotsActivityManager::Playable(
    const std::vector<GameData::JoinCharacterPuzzle>& puzzles, const PuzzleObjectData* pictures) {
    std::vector<GameData::JoinCharacterPuzzle> playable;
    for (const auto& record : puzzles) {
        const int count = static_cast<int>(record.StarPositions.size());
        if (count < 2) {
            engine::Log::Error("JoinDots: " + record.ImageUrl + " has fewer than two dots; left out");
            continue;
        }
        // Labels are asked for at both ends of the run, index 0 and count - 1, and a puzzle
        // lacking either is dropped whole rather than shown with unlabelled dots.
        if (!PuzzleObject::LabelFor(count, record.StartIndex, 0) ||
            !PuzzleObject::LabelFor(count, record.StartIndex, count - 1)) {
            // The dot count picks the wording: 30 dots exceed kMaxNumberDots (10), so the log
            // blames the alphabet, while 8 dots are numbered, so it blames StartIndex.
            engine::Log::Error("JoinDots: " + record.ImageUrl +
                               (count > JoinDotsActivityTable::kMaxNumberDots
                                    ? " runs past Z; left out"
                                    : " has StartIndex " + std::to_string(record.StartIndex) +
                                          ", outside the numbers its labels show; left out"));
            continue;
        }
        GameData::JoinCharacterPuzzle puzzle = record;
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string
        // becomes the name. A path ending in "/star" gives "star".
        const std::string name = puzzle.ImageUrl.substr(puzzle.ImageUrl.find_last_of('/') + 1);
        const engine::SpritePtr picture = pictures ? pictures->Find(name) : nullptr;
        std::vector<engine::Vector2> traced =
            picture ? OutlineDots::Trace(*picture, count) : std::vector<engine::Vector2>{};
        // The trace replaces the listed positions only when it has one point per dot, since labels
        // and lines go by dot index. An empty trace takes the same fallback as an unknown picture.
        if (static_cast<int>(traced.size()) == count) {
            puzzle.StarPositions = std::move(traced);
        } else {
            engine::Log::Error("JoinDots: no picture \"" + name + "\"; its dots stay as listed");
            for (auto& position : puzzle.StarPositions) {
                position = {position.x * JoinDotsActivityTable::kPixelsPerUnit,
                            position.y * JoinDotsActivityTable::kPixelsPerUnit};
            }
        }
        playable.push_back(std::move(puzzle));
    }
    return playable;
}

void JoinDotsActivityManager::Awake() {
    SetInstance(this);
    // A missing catalogue has been logged by its reader, each record left out by Playable.
    if (Config && Config->Puzzles.empty()) engine::Log::Error("JoinDots: the catalogue has no puzzle");
    if (Config) _dotsPuzzleDatas = Playable(Config->Puzzles, puzzleData.get());
    ready_ = !_dotsPuzzleDatas.empty();
    if (ready_) engine::Log::AppInfo("All Images Fetched");
}

// Clears the singleton only if it still points here, so a controller registered in the meantime
// keeps its place.
void JoinDotsActivityManager::OnDestroy() {
    if (Existing() == this) SetInstance(nullptr);
}

void JoinDotsActivityManager::FetchFailed() {
    engine::Log::AppInfo("Fetch Failed");
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(UISceneLoader::kMainMenuScene, false);
    UIToastNotification::TriggerToast(
        LocalizedText::GetLocalizedText("OnDataFetchFailure").value_or("Fetch Failed, Try Again..."), 5.0f);
}

void JoinDotsActivityManager::OnEnable() {
    round_.LogEntry();
    auto* loader = UISceneLoader::Instance();
    if (loader && loader->PreviousSceneName == LearningRound::ActivitySelectionScene() && AudioController)
        AudioController->TriggerAudio(JoinDotsActivityTable::kIntroTag);
}

// Nothing reaches the puzzle browser when no puzzle is playable; FetchFailed changes the scene
// instead.
void JoinDotsActivityManager::Start() {
    round_.RequestBanner();
    if (!ready_) {
        FetchFailed();
        return;
    }
    if (auto* loader = UISceneLoader::Instance()) loader->Safestop();
    if (PuzzleNavigation) PuzzleNavigation->SetData(_dotsPuzzleDatas);
}

void JoinDotsActivityManager::ClickDots(float x, float y) { OnClickOnDots.Invoke({x, y, 0}); }

const DotsPuzzleHolder* JoinDotsActivityManager::GetCurrentPuzzle() const {
    return PuzzleNavigation ? PuzzleNavigation->CurrentPuzzle() : nullptr;
}

void JoinDotsActivityManager::Update() {
    const auto* input = engine::Input::Current();
    if (!input) return;
    if (engine::GameObject* trail = trailEffect.Get()) {
        const bool held = input->GetMouseButton(0);
        trail->SetActive(held);
        if (held) trail->GetTransform()->SetPosition({input->MousePosition().x, input->MousePosition().y, 0});
    }
    // A second finger counts as a release, and this branch then repeats each frame while both
    // fingers stay down.
    if (input->GetMouseButtonUp(0) || input->TouchCount() > 1) {
        // Must come before LinkPossible is cleared, because the rebuild depends on a link having
        // been under way. RefreshPuzzle itself leaves a solved puzzle alone.
        if (RefreshOnMouseUp && LinkPossible && PuzzleNavigation) PuzzleNavigation->RefreshPuzzle();
        LinkPossible = false;
        OnReleaseCleanUp.Invoke();
        OnMouseUp.Invoke();
    }
}
