/*
 * Plays a random praise or try-again clip through one audio source and hands out the letter clips.
 * Awake finds the source and then fills whatever the scene left unset, so the play methods
 * normally have clips to choose from. Whether a call sounds depends on the parity of counters
 * shared through MerrowinAudioController, so calls made elsewhere on those counters shift the
 * rhythm here.
 */
#include "activity_framework/finish_screen/Talker.h"

#include "activity_framework/finish_screen/PraiseClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

constexpr const char* kPraiseTags[] = {"awesome", "goodjob", "fantastic"};
constexpr const char* kTryAgainTags[] = {"tryagain", "oops"};

bool SoundOn() { return AudioController::IsLayerOn(AudioController::EAudioLayer::Sound); }

}  // namespace

void Talker::Awake() {
    GenericManager<Talker>::Awake();
    audioSrc = engine::AudioSource::FindOrAddQuiet(*GetGameObject());
    FillStandIns();
}

// The praise data is all or nothing: a data object set in the scene is kept even if its lists are
// empty. Letters are filled one by one, so a partly set alphabet keeps its own clips.
void Talker::FillStandIns() {
    if (!data) {
        auto made = std::make_shared<TalkerData>();
        for (const char* tag : kPraiseTags) made->correctAudioClips.push_back(PraiseClips::ForTag(tag));
        for (const char* tag : kTryAgainTags) made->inCorrectAudioClips.push_back(PraiseClips::ForTag(tag));
        data = std::move(made);
    }
    for (int i = 0; i < kLetters; ++i) {
        auto& clip = alphabets[static_cast<std::size_t>(i)];
        if (!clip) clip = PraiseClips::ForLetter(static_cast<char>('A' + i));
    }
}

double Talker::PlayRandomCorrectSound() {
    // The counter moves on even when sound is off or there is no data. The value before the
    // increment decides: 0 is silent, 1 plays, 2 is silent.
    const int read = MerrowinAudioController::RightFeedBackCount++;
    if (read % 2 != 1 || !SoundOn() || !data) return 0;
    return PlayOneOf(data->CorrectAudioClips());
}

void Talker::PlayRandomInCorrectSound() {
    // The opposite parity to praise: a value of 0 plays and 1 is silent.
    const int read = MerrowinAudioController::WrongFeedBackCount++;
    if (read % 2 != 0 || !SoundOn() || !data) return;
    PlayOneOf(data->InCorrectAudioClips());
}

double Talker::PlayOneOf(const Clips& clips) {
    // Must come before the random pick, which would otherwise index into an empty list.
    if (clips.empty()) return 0;
    const auto& clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    engine::AudioSource* source = audioSrc.Get();
    if (!clip || !source) return 0;
    source->PlayOneShot(clip);
    return clip->Length();
}

void Talker::StopAudio() {
    if (auto* source = audioSrc.Get()) source->Stop();
}

std::shared_ptr<const engine::AudioClip> Talker::GetAlphabetAudioClip(char letter) const {
    if (letter >= 'A' && letter <= 'Z') return alphabets[static_cast<std::size_t>(letter - 'A')];
    if (letter >= 'a' && letter <= 'z') return alphabets[static_cast<std::size_t>(letter - 'a')];
    return nullptr;
}
