/*
 * Sets looping before each Play, so the source repeats until OnDisable stops it; without a source
 * nothing happens.
 */
#include "ui/particles/soundonparticleloop.h"

#include "engine/audio/AudioSource.h"

void soundonparticleloop::OnEnable() {
    if (auto* source = GetComponent<engine::AudioSource>()) {
        source->SetLoop(true);
        source->Play();
    }
}

void soundonparticleloop::OnDisable() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}
