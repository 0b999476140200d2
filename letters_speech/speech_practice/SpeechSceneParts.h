#pragma once

#include <functional>
#include <memory>
#include <string>

#include "letters_speech/presenter/Presenter.h"
#include "letters_speech/speech_practice/SpeechScreens.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AudioComponentData;
class AudioController;
class SpeechMainController;
class SpeechTargetView;
class VoiceTest;

// What the speech practice and the quiz are both built of, beside their own item views: the sound player, the
// listener, the greeting presenter, the listening screen's view and the controller's hold on the screens, and the
// voices fetched for the scene.
class SpeechSceneParts {
public:
    struct Sounds {
        AudioController* player = nullptr;
        std::shared_ptr<AudioComponentData> data;
    };
    struct Greeting {
        engine::GameObject* hi = nullptr;
        engine::GameObject* group = nullptr;
        Presenter::Pose pose;
    };

    static Sounds BuildSounds(engine::Transform* root, const std::string& scene);
    static VoiceTest* BuildListener(engine::Transform* root);
    static Greeting BuildGreeting(engine::Transform* canvas, const SpeechScreens::Layout& layout);
    static void WireListening(SpeechTargetView& target, const SpeechScreens::ListenScreen& listen,
                              const SpeechScreens::ItemScreen& item, AudioController* sounds,
                              SpeechMainController* controller, VoiceTest* listener);
    static void WireController(SpeechMainController& controller, const SpeechScreens::ItemScreen& item,
                               const SpeechScreens::ListenScreen& listen, engine::GameObject* hi);
    // The scene's spoken lines, fetched from the content into its sound table; `ready` runs once they are in.
    static void FetchVoices(engine::GameObject* controllerObject, std::shared_ptr<AudioComponentData> data,
                            std::function<void()> ready);
};
