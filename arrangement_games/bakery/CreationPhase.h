#pragma once

#include "activity_framework/phases/Phase.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::Core::Example {

// The bakery's making phase. So far what the framework's tutorial check calls: start the bakery's
// tutorial and offer the tutorial button only while it is off.
class CreationPhase : public Phase {
public:
    static inline engine::Ref<CreationPhase> Instance;

    void UpdateBakeryGameStatus();

protected:
    void Awake() override { Instance = this; }
};

}  // namespace com::Merrowin::Core::Example
