#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// A drag sound placed in a scene; it only holds the source and the clip.
class DragAudioController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> audioClip;
};
