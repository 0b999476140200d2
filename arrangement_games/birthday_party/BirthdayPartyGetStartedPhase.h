#pragma once

#include <vector>

#include "activity_framework/phases/Phase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The party's first page: the chosen party's backdrop and a Next button that moves on to the decoration,
// speaking its line as it goes.
class BirthdayPartyGetStartedPhase : public com::Merrowin::Core::Phase {
public:
    // Set in the scene: the party backdrops by party id.
    std::vector<engine::Ref<engine::GameObject>> BG;

    void StartPhase() override;
    void OnNextButtonClicked(engine::GameObject* button);

protected:
    void Start() override;

private:
    void ShowChosenBackground();
    engine::Routine NextAfterClick(engine::Ref<engine::GameObject> button);
    bool moving_ = false;
};
