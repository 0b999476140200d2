#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The variant picked inside a game scene, by its analytics name; one per game scene.
class CheckingActivityName : public engine::Component {
public:
    // The one of the open scene, from its first frame.
    static inline engine::Ref<CheckingActivityName> Instances;

    std::optional<std::string> Currentlyselected_activityName;

    void CurrentActivity(const std::string& name);
    void ResetActivityName() { Currentlyselected_activityName.reset(); }

protected:
    void Start() override { Instances = this; }
};
