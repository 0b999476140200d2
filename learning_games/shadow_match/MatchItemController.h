#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/math/Vector3.h"
#include "learning_games/shadow_match/MatchingData.h"
#include "learning_games/shadow_match/ShadowMatchTable.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class AudioController;
class PuzzleDragScript;
class PuzzleDropScript;

// Shadow match's controller: each round deals four pictures and a silhouette of one of them; the right
// picture dropped on it flies off with it, the stars follow, and after an interstitial the next round.
class MatchItemController : public engine::Component {
public:
    MatchingData shadowData;
    std::vector<engine::Ref<engine::Image>> matchImages;
    engine::Ref<engine::Image> matchDropSpots;
    engine::Ref<engine::Transform> parentTransform;
    engine::Ref<engine::Transform> onCompletePosition;
    engine::Ref<AudioController> audController;
    engine::Ref<engine::GameObject> questionMark;
    engine::Ref<engine::Image> blockRaycastImage;
    engine::Ref<PuzzleDropScript> puzzleDropScript;

    static inline std::vector<engine::Vector3> matchImageOriginalPos;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(matchImageOriginalPos);
    engine::Vector3 matchDropSpotsOriginalPos{};
    int currPuzzle = 0;
    int itemsMatched = 0;

    // The round's four items, from `currPuzzle` on, or from the start when fewer than four remain there.
    std::vector<ShadowItem> GetRandomShadowItems();
    void OnClickExitButton();
    void OnClickNextButton();

    // The item the silhouette shows this round.
    const ShadowItem& Target() const { return target_; }
    const LearningRound& Round() const { return round_; }
    std::mt19937& Generator() { return generator_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine GeneratePuzzle();
    engine::Routine SetIncrementProperties();
    void GenerateRandomPuzzle();
    void InstantiateMatchImages(const std::vector<ShadowItem>& items);
    void InstantiateMatchDrops(const std::vector<ShadowItem>& items);
    void SetVisible();
    void SetInvisible(double duration);
    void SetPicturesHitTestable(bool on);
    void OnDropFailure();
    void OnPictureTapped();
    void OnDragScriptEnablesDragging(engine::GameObject* picture);
    void OnDropSuccess(engine::GameObject* picture);
    void Trigger(const std::string& tag, std::function<void()> onComplete = {});
    PuzzleDragScript* DragOf(std::size_t i) const;

    LearningRound round_{ShadowMatchTable::kProfile};
    ShadowItem target_;
    std::mt19937 generator_{std::random_device{}()};
    bool started_ = false;
};
