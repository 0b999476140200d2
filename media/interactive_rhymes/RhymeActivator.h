#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// The rhyme scene's switch: of its rhyme objects, one per rhyme and named by it, only the one the gallery
// stored under "RhymeName" shows, and its song plays; a name that matches none shows and plays nothing. The
// back key returns to the gallery.
class RhymeActivator : public engine::Component {
public:
    static constexpr const char* kRhymeNameKey = "RhymeName";
    static constexpr const char* kGallery = "InteractiveRhymeGallery";

    std::vector<engine::Ref<engine::GameObject>> InteractiveRhymesScenes;
    std::vector<std::shared_ptr<const engine::AudioClip>> InteractiveRhymesAudios;
    engine::Ref<engine::AudioSource> audioSource;

    void OnBack();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
