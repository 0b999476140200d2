#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/RunReset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/catalogues/PrecutPuzzleCollection.h"
#include "learning_games/jigsaw/PuzzleActivityData.h"
#include "learning_games/jigsaw/PuzzleActivityTable.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class AudioController;
class UIPanel;
class UIScrollable;

// The jigsaw's controller: the gallery of pictures, and a board per picture whose pieces, cut from the
// picture, lie scattered until the child drags each into its slot; the last one makes the board pop, the
// picture's name is spoken, the stars follow, and after an interstitial the next picture opens.
class PuzzleActivityManager : public engine::Component {
public:
    PuzzleActivityData puzzleData;
    engine::Ref<engine::Transform> PuzzleActivityContainer;
    engine::Ref<engine::Transform> RandomPositionContainer;
    engine::Ref<engine::RectTransform> ScatteredObjectContainer;
    engine::Ref<engine::Image> PuzzlePieceImageContainer;
    engine::Ref<UIScrollable> PuzzlesContainer;
    engine::Ref<engine::GameObject> PuzzleGalleryPrefab;
    engine::Ref<UIPanel> PuzzleGallery;
    engine::Ref<UIPanel> PuzzleActivity;
    engine::Ref<engine::Image> PreviewImage;
    engine::Ref<AudioController> AudController;
    engine::Ref<engine::Canvas> parentCanvas;
    std::vector<engine::Ref<engine::Transform>> numbers;

    static inline int CurrentIndex = 0;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(CurrentIndex);

    // The built-in catalogue as the scene read it; none when it could not be read.
    std::optional<GameData::PrecutPuzzleCollection> Config;
    std::shared_ptr<const engine::Template> CurrentPuzzlePieces;
    int PiecesLeftToComplete = 1;
    std::vector<engine::Ref<engine::GameObject>> targetObjects;
    std::vector<engine::Ref<engine::GameObject>> childObj;

    // Shows the stars and runs the continuation after them (the round pattern's finish, with its
    // interstitial); a test may hold the continuation back, as an ad that never closes would.
    std::function<void(std::function<void()>)> finishRound;

    void OnClickBackButton();
    void DisplayPuzzle(int index);
    void GeneratePuzzleGallery();
    void DailyPuzzle(int index, engine::GameObject* tile);

    bool BoardOpen() const { return boardOpen_; }
    bool Celebrating() const { return celebrating_; }
    const LearningRound& Round() const { return round_; }
    std::mt19937& Generator() { return generator_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void MakePuzzleHolder();
    void MakePuzzlePieces();
    void RandomPuzzlePiecesPos();
    void SetTargetPos();
    void InitPreviewAnim();
    void Wobble();
    void Rock();
    void OnPiecePlaced(engine::GameObject* piece);
    void PlayDropFailure();
    engine::Routine LoadNextPuzzle();
    void Trigger(const std::string& tag);
    std::string NameVoice(int index) const;
    bool PictureExists(int index) const;

    LearningRound round_{PuzzleActivityTable::kProfile};
    std::mt19937 generator_{std::random_device{}()};
    engine::Coroutine completion_{};
    bool completing_ = false;
    bool boardOpen_ = false;
    bool celebrating_ = false;
    double celebrationStarted_ = 0;
    int board_ = 0;
};
