#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "foundation/singletons/GenericManager.h"

namespace engine {
class AudioSource;
}

// The persistent player of the menu music. So far what the poster sequence calls: PlayAudio with the
// built-in menu tune on its own audio source; the scene list and the settings subscription come with
// the app-wide sounds.
class BackgroundMusicManager : public GenericManager<BackgroundMusicManager> {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> bgAudioClip;
    std::array<std::shared_ptr<const engine::AudioClip>, 2> MerrowinNewClips;
    int RandomClipVal = 0;

    // Starts the menu tune unless music is switched off or a tune is already playing.
    void PlayAudio();
    void StopAudio();

    // A short looping tune made from a table of notes, so the app needs no music file.
    static std::shared_ptr<const engine::AudioClip> GeneratedMenuTune();

protected:
    void Awake() override;

private:
    static bool MusicSwitchOn();
};
