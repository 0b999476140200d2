#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/pool/FabloPool.h"

namespace engine {
class AudioSource;
}

// The scene's pool of note players: copies of one template source, so many notes ring at once and a
// played-out one is used again instead of a new one being made.
class AudioSourcePool : public engine::Component {
public:
    static constexpr int kStartingCapacity = 10;

    // Set in the scene: the template (its object stays off).
    engine::Ref<engine::AudioSource> _audioSource;

    AudioSourcePool() = default;
    AudioSourcePool(const AudioSourcePool& other) : engine::Component(other), _audioSource(other._audioSource) {}

    // The most recently returned idle source, else a new copy of the template; under the pool, at scale 1
    // and place 0, switched on. nullptr without a template.
    engine::AudioSource* Get();
    // Switches it off and keeps it idle under the pool.
    void Add(engine::AudioSource* source);
    // How many sources wait idle.
    int IdleCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Kestrelwood::Common::Pool::FabloPool> _audioSourcePool;
};
