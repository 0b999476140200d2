#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

// Plays one clip on an object of its own and removes that object after kLifetime, which cuts the clip there.
class AutoDestroyingAudioSource : public engine::Component {
public:
    static constexpr double kLifetime = 0.5;
    static constexpr const char* kObjectName = "NoteSound";

    // A new object that plays `clip`.
    static engine::GameObject* Spawn(std::shared_ptr<const engine::AudioClip> clip);
    void CreateInstance(std::shared_ptr<const engine::AudioClip> clip);
};
