#pragma once

#include <vector>

#include "activity_framework/overlay/GameHUDManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The party's overlay: Done is offered through a staged reveal (the party's closing decoration grows in,
// then Done and the balloons show), and hiding Done also hides the decoration and the balloons. It also
// remembers whether the birthday song has started.
class BirthdayPartyGameHUDManager : public com::Merrowin::Core::GameHUDManager {
public:
    static inline engine::Ref<BirthdayPartyGameHUDManager> Instance;

    // Set in the scene: the closing decorations by party id, and the balloons' panel.
    std::vector<engine::Ref<engine::GameObject>> animatedElements;
    engine::Ref<engine::GameObject> popBalloonsPanel;
    // True until the first cake starts the birthday song.
    bool FirstimePlay = true;

    void SetActiveDoneButton(bool active) override;
    bool Revealing() const { return revealing_; }

protected:
    void Start() override { Instance = this; }

private:
    engine::GameObject* ChosenElement() const;
    engine::Routine Reveal();
    bool revealing_ = false;
};
