#pragma once

#include <array>
#include <memory>

#include "activity_framework/finish_screen/TalkerData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "foundation/singletons/GenericManager.h"

namespace engine {
class AudioSource;
}

// The shared voice of praise, try-again and the spoken letters, kept for the whole run. Praise speaks on
// every second call (the 2nd, 4th ...) and try-again on the others (1st, 3rd ...), counted on the same two
// counters as the app-wide right and wrong sounds, so the child is not praised for every single answer.
// A talker made on first use, with no clips set, speaks the stand-ins of PraiseClips.
class Talker : public GenericManager<Talker> {
public:
    static constexpr int kLetters = 26;

    std::shared_ptr<const TalkerData> data;
    engine::Ref<engine::AudioSource> audioSrc;
    std::array<std::shared_ptr<const engine::AudioClip>, kLetters> alphabets;

    // Seconds of the praise clip played; 0 when nothing plays.
    double PlayRandomCorrectSound();
    void PlayRandomInCorrectSound();
    void StopAudio();
    // 'A'..'Z' and 'a'..'z' give the letter's clip; anything else nullptr.
    std::shared_ptr<const engine::AudioClip> GetAlphabetAudioClip(char letter) const;

protected:
    void Awake() override;

private:
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;
    double PlayOneOf(const Clips& clips);
    void FillStandIns();
};
