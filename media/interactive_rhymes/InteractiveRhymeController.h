#pragma once

#include "engine/core/Component.h"

// The interactive rhymes' gallery controller. While enabled it answers the back key by leaving for the main
// menu; disabled, it takes back only its own answer, so the back handlers of screens around it stay.
class InteractiveRhymeController : public engine::Component {
public:
    void MainMenu();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
