#pragma once

#include "activity_framework/phases/Phase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

// The one phase of an activity whose game is not built yet: nothing to choose, so no variant is open;
// it offers Done, and on a first visit the hand glides from the activity's picture to Done.
class PlaceholderPhase : public com::Merrowin::Core::Phase {
public:
    // Set in the scene: where the hand starts.
    engine::Ref<engine::Transform> pointFrom;

    void EndPhase() override;

protected:
    void Start() override;

private:
    // A frame after the scene opened: the overlay is up and the tutorial has decided.
    engine::Routine OfferDone();
    void OnDone();
};
