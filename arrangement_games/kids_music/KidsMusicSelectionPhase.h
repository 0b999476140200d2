#pragma once

#include <array>
#include <vector>

#include "activity_framework/phases/Phase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::KidsMusic {

// The instrument picker: a tap logs the instrument, pulses its button and opens it once the pulse is over.
class KidsMusicSelectionPhase : public com::Merrowin::Core::Phase {
public:
    static constexpr const char* kAnalyticsKey = "music_maestro";
    static constexpr std::array<const char*, 4> kValues = {"music_maestro_piano", "music_maestro_drums",
                                                           "music_maestro_guitar", "music_maestro_xylophone"};
    static constexpr float kPulseScale = 1.1f;
    static constexpr double kPulseSeconds = 0.4;

    // Set in the scene: the instrument buttons, by instrument id.
    std::vector<engine::Ref<engine::GameObject>> SubMenuButtons;

    // Clears a choice left over from an earlier run of the scene (a reload after the result, a run ended
    // inside an instrument), so the first back on the picker leaves the game.
    void StartPhase() override;
    // A button's tap, with its own index.
    void OnItemSelected(int itemId);
    void CompleteClick(int val);
};

}  // namespace com::Merrowin::KidsMusic
