/*
 * Synthesizes a short tune from a table of notes and loops it on an audio source of this object.
 * Awake prepares the source and the clip, and until it has run PlayAudio finds no source and
 * returns. PlayAudio reads the saved music switch afresh at each call instead of keeping a copy
 * here.
 */
#include "ui/BackgroundMusicManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/AudioController.h"

namespace {

struct Note {
    double frequency;  // 0 is a rest
    // Counted in units of kSecondsPerBeat, so 2 lasts half a second.
    double beats;
};

// A cheerful C-major phrase that loops cleanly back to its start.
constexpr Note kMenuTune[] = {
    {523.25, 1}, {659.25, 1}, {783.99, 1}, {659.25, 1}, {698.46, 1}, {880.00, 1}, {783.99, 2},
    {659.25, 1}, {587.33, 1}, {523.25, 1}, {587.33, 1}, {659.25, 2}, {0, 1},      {392.00, 1},
    {523.25, 1}, {659.25, 1}, {783.99, 1}, {1046.50, 1}, {987.77, 1}, {783.99, 1}, {880.00, 2},
    {783.99, 1}, {698.46, 1}, {659.25, 1}, {587.33, 1}, {523.25, 3}, {0, 1},
};
constexpr double kSecondsPerBeat = 0.25;
constexpr int kSampleRate = 22050;
constexpr float kAmplitude = 0.18f;
constexpr double kFadeSeconds = 0.02;  // keeps note edges from clicking

}  // namespace

void BackgroundMusicManager::Awake() {
    GenericManager<BackgroundMusicManager>::Awake();
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    audioSource = source;
    // A clip assigned before Awake is kept; the generated tune only fills the gap.
    if (!bgAudioClip) bgAudioClip = GeneratedMenuTune();
}

bool BackgroundMusicManager::MusicSwitchOn() {
    auto* manager = LocalDataManager::Instance();
    if (!manager) return true;
    // Find gives null for a switch the record does not hold. That counts as on, just as a missing
    // manager does above.
    const bool* on = manager->SaveData().AudioLayerToggle.Find(AudioController::EAudioLayer::Music);
    return !on || *on;
}

void BackgroundMusicManager::PlayAudio() {
    StopAllCoroutines();
    engine::Log::AppError("BG Music is Playing ****************");
    engine::AudioSource* source = audioSource.Get();
    // Leaving a playing source alone keeps a repeated call from restarting the tune at its first
    // note.
    if (!source || !MusicSwitchOn() || source->IsPlaying()) return;
    source->SetClip(bgAudioClip);
    source->Play();
}

void BackgroundMusicManager::StopAudio() {
    if (auto* source = audioSource.Get()) source->Stop();
}

std::shared_ptr<const engine::AudioClip> BackgroundMusicManager::GeneratedMenuTune() {
    std::vector<float> samples;
    for (const Note& note : kMenuTune) {
        // Cut down to whole samples: one beat is 0.25 * 22050 = 5512.5, stored as 5512, and two
        // beats are 11025. The fade below is 0.02 * 22050 = 441 samples.
        const int count = static_cast<int>(note.beats * kSecondsPerBeat * kSampleRate);
        const int fade = static_cast<int>(kFadeSeconds * kSampleRate);
        for (int n = 0; n < count; ++n) {
            if (note.frequency <= 0) {
                samples.push_back(0.0f);
                continue;
            }
            // The smallest term wins: the gain climbs from 0 over the first 441 samples, holds at
            // 1, and falls over the last 441 to 1/441. At n = 220 it is about 0.5.
            const double envelope = std::min({1.0, double(n) / fade, double(count - n) / fade});
            // n restarts with each note, so the phase does too; the envelope is near 0 at both
            // edges and hides the jump between notes.
            const double phase = 2.0 * std::numbers::pi * note.frequency * n / kSampleRate;
            samples.push_back(static_cast<float>(kAmplitude * envelope * std::sin(phase)));
        }
    }
    return engine::AudioClip::FromPcm("MenuTune", samples, 1, kSampleRate);
}
