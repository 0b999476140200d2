#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/math/Vector3.h"
#include "foundation/catalogues/JoinPuzzleCollection.h"
#include "learning_games/join_dots/DotsPuzzleHolder.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/shell/LearningRound.h"
#include "foundation/singletons/GenericSingleton.h"

namespace engine {
class GameObject;
}

class AudioController;
class JoinDotsNavigation;
class PuzzleObjectData;

// The join-the-dots scene's controller: the catalogue, the entry steps, and the press state the dots and
// the lines share.
class JoinDotsActivityManager : public GenericSingleton<JoinDotsActivityManager> {
public:
    // The built-in catalogue as the scene read it; none when it is missing (its reader has said so).
    std::optional<GameData::JoinPuzzleCollection> Config;
    std::vector<GameData::JoinCharacterPuzzle> _dotsPuzzleDatas;
    engine::Ref<JoinDotsNavigation> PuzzleNavigation;
    // The pictures the dots are traced from.
    std::shared_ptr<const PuzzleObjectData> puzzleData;
    bool LinkPossible = false;
    bool RefreshOnMouseUp = false;
    engine::Ref<::AudioController> AudioController;
    bool onDots = false;
    bool onTouch = false;
    engine::Ref<engine::GameObject> trailEffect;

    static inline engine::Event<engine::Vector3> OnClickOnDots;
    static inline engine::Event<> OnMouseUp;
    static inline engine::Event<> OnReleaseCleanUp;
    static inline const engine::RunReset runReset_ =
        engine::RunReset::Restoring(OnClickOnDots, OnMouseUp, OnReleaseCleanUp);

    // The scene's controller, or nullptr; never makes one.
    static JoinDotsActivityManager* Existing() { return HasInstance() ? Instance() : nullptr; }

    // The catalogue's puzzles that can be played, each with its dots on its picture's outline; one log line
    // for each record left out or left on the catalogue's own dots.
    static std::vector<GameData::JoinCharacterPuzzle> Playable(
        const std::vector<GameData::JoinCharacterPuzzle>& puzzles, const PuzzleObjectData* pictures);

    void ClickDots(float x, float y);
    const LearningRound& Round() const { return round_; }
    const DotsPuzzleHolder* GetCurrentPuzzle() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FetchFailed();
    bool ready_ = false;
    LearningRound round_{JoinDotsActivityTable::kProfile};
};
