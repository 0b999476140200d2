#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/audio/SoundPlayedFrom.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
}  // namespace engine

// Narration started by a button or by the popup it sits in, through the app-wide sound controller. The
// object that goes with it is removed when the narration's holder goes.
class VoiceOverManager : public engine::Component {
public:
    std::string ID;
    SoundPlayedFrom soundPlayedFrom = SoundPlayedFrom::none;
    std::shared_ptr<const engine::AudioClip> audioClip;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::GameObject> obj;

    void PlayVoiceOver();
    void DestoryObject();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};
