#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Without allowSwitchOff one stays on: when the group starts with
// none on, the first registered one is turned on.
class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other);

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    // Turns every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool notify = true);
    // Turns every toggle but `on` off; toggles call it when they turn on.
    void NotifyToggleOn(Toggle* on, bool notify = true);
    // With allowSwitchOff off and none on, turns the first on.
    void EnsureValidState();

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
