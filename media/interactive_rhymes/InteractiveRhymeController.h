#pragma once

#include "engine/core/Component.h"

// The interactive rhymes' gallery controller. So far what the back key needs of it: when it is disabled it
// empties the whole back-key list.
class InteractiveRhymeController : public engine::Component {
protected:
    void OnDisable() override;
};
