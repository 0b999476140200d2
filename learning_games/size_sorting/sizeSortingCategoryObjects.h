#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "learning_games/size_sorting/SIZECATEGORY.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class CanvasDrag;
class SizeSoringBoogie;
class SizeSortingManager;

// One copy of a stage's object: dragged into the basket of its size, it settles in its slot; dropped
// anywhere else it goes back and the try-again voice may speak.
class sizeSortingCategoryObjects : public engine::Component {
public:
    SIZECATEGORY currentObjectCat = SIZECATEGORY::SMALL;
    engine::Ref<CanvasDrag> canvasDrag;
    bool hasReachedDestination = false;
    engine::Ref<SizeSortingManager> objectDroppingManager;
    engine::Ref<SizeSoringBoogie> boogie;
    engine::Ref<engine::Transform> placePos;
    engine::Ref<engine::Button> button;

    float BaseScale() const;
    // Dropped in its basket and on its way to its slot.
    bool IsSettling() const { return settling_; }
    void SetScale(float scale);

protected:
    void Start() override;

private:
    void OnDragFrame();
    void OnRelease();
    void OnWrongDrop();
    void OnRightDrop();
    void Settle();
    void Settled();
    // The picture's own canvas draws above the basket it sits in.
    void SortAbove();

    bool settling_ = false;
    engine::SequenceHandle settle_;
};
