#include "ToggleGroup.h"

#include <algorithm>

#include "Toggle.h"

namespace engine {

// Toggles register themselves with a copy when they are enabled.
ToggleGroup::ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff_(other.allowSwitchOff_) {}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : toggles_) {
        if (Toggle* toggle = ref.Get()) out.push_back(toggle);
    }
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) out.push_back(toggle);
    }
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r.Get() == toggle; })) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // A value handler may destroy another toggle of the group at once: each is looked up when its turn comes.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const auto& ref : toggles) {
        Toggle* toggle = ref.Get();
        if (toggle && toggle != on) toggle->Set(false, notify);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const auto& ref : toggles) {
        if (Toggle* toggle = ref.Get()) toggle->Set(false, notify);
    }
    allowSwitchOff_ = allow;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    const auto toggles = Toggles();
    if (!toggles.empty()) toggles.front()->SetIsOn(true);
}

}  // namespace engine
