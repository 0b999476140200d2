#pragma once

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class KidsSaloonSubMenuController;

// The drag of a salon tool. A rubbing tool's copy looks for the kid's tagged spots under it on every drag
// event, changes what they show and lets the countdown run for that frame; at 0.3 s left it is done as if
// the finger were lifted. The first tool is dropped on its placeholder instead.
class KidsSaloonSubMenuItemDragHandler : public com::Merrowin::Core::Example::ItemDragHandler2 {
public:
    engine::Ref<KidsSaloonSubMenuController> subMenuController;
    int collisionCount = 0;
    engine::Ref<engine::GameObject> transforms;
    // This slot has started the water drops; they run once.
    bool IsAllowedToShowWaterDropEffect = false;

    void OnDragCalled(engine::GameObject* copy) override;
    void OnPointerUp(engine::GameObject* copy) override;
    void CheckingTimerToFinish();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // One more overlap counted; false when the count ran past its limit and the step ends.
    bool CountOverlap();
    void Drop(engine::GameObject& copy);
    engine::Routine ChangeStatusOfWaterDropBubbles(double waitTime);
};
