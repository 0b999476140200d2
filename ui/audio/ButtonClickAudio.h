#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

// A button that plays its own clip when clicked (sound switch permitting). The close button of the video
// view also stops the video.
class ButtonClickAudio : public engine::Component {
public:
    static constexpr const char* CLOSE_BTN = "Close";
    static constexpr const char* VIDEO_SCENE = "Video";

    // Set in the scene.
    std::shared_ptr<const engine::AudioClip> clipToBePlayed;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Button> button;

    // Takes (or adds) the button and the source of this object and wires the click.
    void CheckIfNullRefs();
    void OnClick();

protected:
    void Start() override;

private:
    engine::Routine PlayOnce();
};
