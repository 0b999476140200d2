#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/tween/SequenceHandle.h"
#include "learning_games/join_dots/DotsPuzzleHolder.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class Dot;
class PuzzleObjectData;

// One join-the-dots puzzle on the screen: its dots, the hint hand, the hidden picture and the reward.
class PuzzleObject : public engine::Component {
public:
    using Puzzles = std::shared_ptr<std::vector<DotsPuzzleHolder>>;

    std::shared_ptr<const PuzzleObjectData> puzzleData;
    std::function<engine::GameObject*(engine::Transform*)> DotPrefab;
    engine::Ref<engine::RectTransform> DotContainer;
    engine::Ref<engine::Image> RevealImage;
    engine::Ref<engine::CanvasGroup> DrawingCanvasGroup;
    // Under the dots, where the lines go.
    engine::Ref<engine::RectTransform> LinesLayer;
    std::vector<engine::Vector2> DotsToConnect;
    std::string audioName;

    // Raised for each dot linked; nothing listens in the app.
    static inline engine::Event<Dot*> OnDotLinked;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(OnDotLinked);

    // Dot k's label: the number StartIndex + k + 1, or for more than ten dots the letter at StartIndex + k;
    // nothing when that letter would lie outside A to Z or that number below 1 or past the int range.
    static std::optional<std::string> LabelFor(int dotCount, int startIndex, int k);

    void SetData(Puzzles puzzles, int index, engine::Ref<engine::Image> hand, engine::SpritePtr defSprite,
                 engine::SpritePtr altSprite);
    // Moves the Next and Joined states on after dot `index` was linked.
    void Linking(int index);
    void PuzzleSolved();
    void HideHint();

    bool IsSolved() const { return _puzzleSolved; }
    const std::vector<engine::Ref<Dot>>& Dots() const { return _dots; }
    const std::string& SelectedRewardName() const { return selectedName_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine CreatePuzzle();
    engine::Routine SetLabels();
    engine::Routine ShowHint();
    engine::Routine Cheer();
    void Activate();
    void OnSuccess();
    DotsPuzzleHolder* Holder() const;
    engine::SequenceHandle Reward(int kind);

    Puzzles _puzzles;
    int _puzzleIndex = 0;
    std::vector<engine::Ref<Dot>> _dots;
    bool _puzzleSolved = false;
    engine::SequenceHandle _selectedSequence;
    engine::SequenceHandle _handAnim;
    engine::TweenHandle fade_;
    engine::Ref<engine::Image> _handImage;
    engine::SpritePtr _altHandImage;
    engine::SpritePtr _defSprite;
    engine::Ref<engine::GameObject> lines_;
    std::string selectedName_;
};
