#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "learning_games/shell/LearningRound.h"
#include "learning_games/size_sorting/SizeSortingData.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class AudioController;
class CanvasHelper;
class SizeSoringBoogie;
class sizeSortingCategoryObjects;

// The size sorting's controller. A set is one category: three stages, each with a new object kind whose
// small, medium and big copies pop up in turn and are dragged into the baskets of their sizes. The ninth
// settled copy brings the stars, an interstitial and the next category (0, 1, 2, 0 ...); the next button
// skips to it. Left idle, the waiting copies shake one after another.
class SizeSortingManager : public engine::Component {
public:
    std::shared_ptr<const engine::Template> prefabObj;
    std::array<SizeSortingData, 3> itemsData;
    engine::Ref<engine::Button> bgClick;
    // The basket containers that pop in, and the baskets, both big first.
    std::vector<engine::Ref<engine::GameObject>> boogiesScales;
    std::vector<engine::Ref<SizeSoringBoogie>> boogies;
    int CURRENT_STAGE = 0;
    engine::Ref<CanvasHelper> helper;
    bool hasShownBefore = false;
    std::array<engine::Ref<sizeSortingCategoryObjects>, 3> currentCatObjects;
    std::array<engine::Ref<engine::Transform>, 3> catTransforms;
    std::vector<engine::Ref<engine::GameObject>> totalCategoryObjects;
    engine::Ref<AudioController> _audioController;
    // The stage's copies by size.
    std::array<engine::Ref<sizeSortingCategoryObjects>, 3> targetObjs;
    // The kinds used per category, by sprite name.
    std::array<std::set<std::string>, 3> usedKinds;
    int targetData = -1;
    bool IsStartedAnim = true;
    bool isBoogiesSet = false;
    bool StopAnimationCalled = false;
    bool isUserInteracted = true;
    bool IsReachedBasket = false;
    int totalSetItemCount = 0;
    int categoryCount = 0;
    int counter = 0;
    std::array<engine::Ref<engine::Transform>, 3> targetTransforms;
    engine::Ref<engine::GameObject> backButton, nextButton;
    bool isNextButtonClickedEnable = false;
    engine::Coroutine AnimationStatusRef;

    SizeSortingManager();

    void PlayNextSet();
    void StopAudios();
    void ResetBoggies();
    void DestroyActiveObjects();
    void DisableLayoutAndHelper() { OnDropStart(); }
    void ResetProperties();
    int GetCategoryCount() const { return (categoryCount + 1) % 3; }
    bool HasReachedDestination(int index) const;

    // From the copies: a release (the next button waits 1 s), the start of a right drop, its end.
    void BlockNextButtonForARelease();
    void OnDropStart();
    void OnObjectSettled();
    // The kind of the current stage.
    const ObjectDatas* Kind() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetObjects();
    void CreateObjects();
    int TargetData();
    void GenerateNewGame(bool withHand);
    void SetTarget(sizeSortingCategoryObjects& copy);
    void OnObjectReachedTarget();
    void OnFinish();
    void StartNextSetWhenReady();
    void ShowHand();
    void HideHand();
    engine::Routine SetRoutine();
    engine::Routine BasketPopUp();
    engine::Routine ObjectPopUp();
    engine::Routine Hint();
    SizeSoringBoogie* BasketOf(int size) const;

    LearningRound round_;
    engine::HandlerKey hoverEndKey_{}, bgKey_{};
    bool cheerDone_ = false, interstitialDone_ = false;
};
