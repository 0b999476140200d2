/*
 * Plays on enable and stops on disable; an object without an audio source stays silent.
 */
#include "ui/particles/soundonparticle.h"

#include "engine/audio/AudioSource.h"

void soundonparticle::OnEnable() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void soundonparticle::OnDisable() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}
