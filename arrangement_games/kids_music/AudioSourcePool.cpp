/*
 * Lends audio sources from a pool that Awake builds on the template source's object; callers take
 * one with Get and hand it back with Add. With no template there is no pool, and the calls quietly
 * give null, do nothing or count 0.
 */
#include "arrangement_games/kids_music/AudioSourcePool.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void AudioSourcePool::Awake() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) {
        engine::Log::Error("AudioSourcePool: no template source; the keys stay silent");
        return;
    }
    _audioSourcePool = std::make_unique<Kestrelwood::Common::Pool::FabloPool>(source->GetGameObject(),
                                                                              kStartingCapacity, GetTransform());
}

void AudioSourcePool::OnDestroy() {
    if (_audioSourcePool) _audioSourcePool->Dispose();
    _audioSourcePool.reset();
}

// Null before Awake, after OnDestroy and without a template, so callers must check the result.
engine::AudioSource* AudioSourcePool::Get() {
    if (!_audioSourcePool) return nullptr;
    return _audioSourcePool->Get<engine::AudioSource>(GetTransform(), false);
}

void AudioSourcePool::Add(engine::AudioSource* source) {
    if (_audioSourcePool && source) _audioSourcePool->Add(source);
}

int AudioSourcePool::IdleCount() const {
    return _audioSourcePool ? static_cast<int>(_audioSourcePool->IdleObjects().size()) : 0;
}
