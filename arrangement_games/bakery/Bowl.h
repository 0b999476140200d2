#pragma once

#include "arrangement_games/bakery/BakeryStep.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// The filled tray goes to the oven: it glides aside, the oven glides in and grows, its door opens, and
// only then can the child carry the tray in (the drop is counted by the controller's bowl count).
class Bowl : public BakeryStep {
public:
    static constexpr float kOvenGrowth = 1.5f;

    engine::Ref<engine::GameObject> microwave;
    // Local positions in the canvas.
    engine::Vector3 bowlAnimPos{};
    engine::Vector3 microwaveAnimPos{};
    // The kitchen's back wall, brightened while the oven bakes. May be unset.
    engine::Ref<engine::GameObject> NewBG;

    void OnStateStart() override;
    void OnChangeState() override;

private:
    void BowlArrived();
    engine::Routine OpenOven();
};
