/*
 * Declares the puzzle browser, whose references and template are filled in by the scene builder
 * before use. SetData supplies the puzzles, after which the navigation calls move an index through
 * the shuffled list and rebuild the shown puzzle. Other code can reach the browser through
 * Instance, which is null while none is registered.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "learning_games/join_dots/DotsPuzzleHolder.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class AudioController;
class PuzzleObject;

// The puzzle browser: previous and next in a loop, back to the activity selection, and the shown puzzle.
class JoinDotsNavigation : public engine::Component {
public:
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::Button> PrevButton;
    engine::Ref<engine::Button> BackButton;
    // Covers the arrows but not the back button, which lies outside this group.
    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<AudioController> audioController;
    // Emptied on each build, so nothing lasting should be parented here.
    engine::Ref<engine::RectTransform> PuzzleHolder;
    // Makes a new object under the given parent; it must carry a PuzzleObject, or the build is
    // logged as failed.
    std::function<engine::GameObject*(engine::Transform*)> PuzzlePrefab;
    engine::Ref<engine::Image> HandImage;
    engine::SpritePtr DefaultHandSprite;
    engine::SpritePtr AltHandSprite;

    static JoinDotsNavigation* Instance() { return instance_.Get(); }

    void SetData(const std::vector<GameData::JoinCharacterPuzzle>& puzzles);
    void NextPuzzle();
    void PrevPuzzle();
    void PressBack();
    void RefreshPuzzle();
    // Shows the browser controls and lets them take taps, or hides them.
    void BlocksRayast(bool enable);

    // A position in the shuffled order, not in the catalogue.
    int CurrentPuzzleIndex() const { return _currentPuzzleIndex; }
    // Points into the current list, so fetch it again after SetData instead of keeping it.
    const DotsPuzzleHolder* CurrentPuzzle() const;
    // Null from the clearing of one puzzle until the next is made.
    PuzzleObject* ShownPuzzle() const { return shown_.Get(); }
    int PuzzleCount() const { return _allPuzzles ? static_cast<int>(_allPuzzles->size()) : 0; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine PopulatePuzzles(int index);
    void Build(int index);

    static inline engine::Ref<JoinDotsNavigation> instance_;
    // Shared with the shown puzzle, which receives this same list in its SetData.
    std::shared_ptr<std::vector<DotsPuzzleHolder>> _allPuzzles;
    int _currentPuzzleIndex = 0;
    engine::Ref<PuzzleObject> shown_;
    LearningRound round_{JoinDotsActivityTable::kProfile};
};
