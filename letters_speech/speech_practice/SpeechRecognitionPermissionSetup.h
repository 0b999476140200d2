#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class AudioController;

// Speech practice's start-up check of the stored speech-recognition authorisation: without it the child is
// told how to switch it on and led back to the hub. Nothing in the scene calls StartGameWithDelay itself.
class SpeechRecognitionPermissionSetup : public engine::Component {
public:
    static constexpr const char* kDeniedText =
        "Your 'Speech Recognition permission' was denied. Please enable 'SPEECH RECOGNITION' in 'Settings > "
        "MossyPip > Speech Recognition > Enable";

    engine::Ref<AudioController> audioController;
    engine::Ref<engine::GameObject> SpeechObject;
    engine::Ref<engine::GameObject> IosSpeechObject;

    void StartGameWithDelay();
    void StartGame();
    void OnBack();

protected:
    void Start() override;
};
