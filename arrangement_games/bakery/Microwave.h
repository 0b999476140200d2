#pragma once

#include "arrangement_games/bakery/BakeryStep.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::Core::Example {
class CreationPhase;
}

// The oven of a bake: its door, and the step in which it bakes: the countdown from ten runs, the heart
// shows, and the end of the countdown moves the recipe on.
class Microwave : public BakeryStep {
public:
    static constexpr double kHandHideSeconds = 0.5;

    engine::Ref<com::Merrowin::Core::Example::CreationPhase> creationPhase;
    engine::Ref<engine::GameObject> OvenObj;
    engine::Ref<engine::GameObject> HeartEffect;
    engine::Ref<engine::GameObject> OpenDoor;
    engine::Ref<engine::GameObject> CloseDoor;

    void OnStateStart() override;
    void OnChangeState() override;
    void SetDoorOpen(bool open);
};
