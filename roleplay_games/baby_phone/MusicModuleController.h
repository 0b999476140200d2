#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "roleplay_games/baby_phone/BabyPhoneData.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

// The phone's music button: a random tune in place of the background music, and the background music
// back at the next press.
class MusicModuleController : public engine::Component {
public:
    engine::Ref<engine::Button> _musicButton;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<BabyPhoneSoundDataContainer> _musicList;

    void OnMusicButtonClicked();

protected:
    void Awake() override;
    void OnDisable() override;
};
