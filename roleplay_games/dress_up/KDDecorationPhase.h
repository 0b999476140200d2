#pragma once

#include <memory>
#include <vector>

#include "activity_framework/phases/DecorationPhase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// The dressing: the chosen kid shows and grows, its narration plays, the clothes menu is live, and Done
// (offered by the menu after its last category) moves on to the result. The other kid stays hidden.
class KDDecorationPhase : public Merrowin::Common::DecorationPhase {
public:
    // Set in the scene: the narration of the boy (0) and the girl (1), and the source that says it.
    std::vector<std::shared_ptr<const engine::AudioClip>> DecorationAudioState;
    engine::Ref<engine::AudioSource> VoiceOverAudioClip;

    void StartPhase() override;
    void EndPhase() override;
    void OnDoneClicked();
};
