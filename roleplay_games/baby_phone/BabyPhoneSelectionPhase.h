#pragma once

#include <string>

#include "activity_framework/phases/Phase.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}

// The phone's home screen: its icons pick a section (behind an interstitial), or stay home for id 8.
class BabyPhoneSelectionPhase : public com::Merrowin::Core::Phase {
public:
    static constexpr const char* kEventName = "magic_phone";

    // Set in the scene: the entry animation of the icons, switched on when the phase object starts.
    engine::Ref<engine::Component> entryAnimation;

    void StartPhase() override;
    void OnItemSelected(int itemId);
    void TimeDelayToPlayMenu(const std::string& value);

protected:
    void Start() override;

private:
    void Pick(int itemId);
};
