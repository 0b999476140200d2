/*
 * Builds and connects the pieces that speech scenes share: sound player, listener, greeting and
 * view references. The Build functions create objects under a given parent and return pointers to
 * them, and the Wire functions copy such pointers into the target view and the controller.
 * FetchVoices later fills the same sound table that BuildSounds gave to the player, so that table
 * has to be passed from one to the other.
 */
#include "letters_speech/speech_practice/SpeechSceneParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "learning_games/shell/SpokenLines.h"
#include "letters_speech/SpeechVoices.h"
#include "letters_speech/speech_practice/SpeechMainController.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/speech_practice/SpeechTargetView.h"
#include "letters_speech/voice/VoiceController.h"
#include "letters_speech/voice/VoiceTest.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

// The player and the returned struct share one AudioComponentData. Clips added to it later through
// `data` therefore reach the player without being assigned again.
SpeechSceneParts::Sounds SpeechSceneParts::BuildSounds(engine::Transform* root, const std::string& scene) {
    Sounds sounds;
    sounds.player = engine::GameObject::Create("AudioController", root)->AddComponent<AudioController>();
    sounds.data = SpeechVoices::Sounds(scene);
    sounds.player->audioData = sounds.data;
    return sounds;
}

// VoiceController and VoiceTest sit on the same object, with VoiceController added first. Only the
// VoiceTest is returned, because that is what the listening view drives.
VoiceTest* SpeechSceneParts::BuildListener(engine::Transform* root) {
    engine::GameObject* voiceObject = engine::GameObject::Create("VoiceController", root);
    voiceObject->AddComponent<VoiceController>();
    return voiceObject->AddComponent<VoiceTest>();
}

// Nests the presenter in `group` and `group` in `hi`, so the whole greeting can be hidden through
// `hi` while `group` can be moved or scaled without touching its parent.
SpeechSceneParts::Greeting SpeechSceneParts::BuildGreeting(engine::Transform* canvas,
                                                           const SpeechScreens::Layout& layout) {
    constexpr engine::Vector2 kMiddle{0.5f, 0.5f};
    Greeting greeting;
    greeting.hi = SceneKit::Object("HiObject", canvas, kMiddle, {0, 0}, {10, 10});
    greeting.group = SceneKit::Object("HiObjects", greeting.hi->GetTransform(), kMiddle, {0, 0}, {10, 10});
    greeting.pose = Presenter::Build("HiPresenter", greeting.group->GetTransform(), layout.greeting,
                                     layout.greetingSize, Presenter::Gesture::Wave);
    return greeting;
}

// Needs both screens built beforehand, since it only copies their pointers. The debug buttons may
// be null here, and the view tests them before use.
void SpeechSceneParts::WireListening(SpeechTargetView& target, const SpeechScreens::ListenScreen& listen,
                                     const SpeechScreens::ItemScreen& item, AudioController* sounds,
                                     SpeechMainController* controller, VoiceTest* listener) {
    target.speechMainData = &SpeechMainData::BuiltIn();
    target.targetText = listen.targetText;
    target.mainscreen = item.screen;
    target.audioController = sounds;
    target.controller = controller;
    target.correct = listen.correct;
    target.wrong = listen.wrong;
    target.backButton = listen.back;
    target.timer = listen.timer;
    target.loaderImage = listen.loader;
    target.voiceTest = listener;
    // Appends to the list, so wiring the same view twice would enter each animation twice.
    for (engine::GameObject* anim : listen.anims) target.listeningAnims.emplace_back(anim);
    target.ListenMouth = listen.pose.talkingMouth;
    target.StaticListeningMouth = listen.pose.stillMouth;
}

// Gives the controller both screen roots, which the listening view's GoBack uses in part: it hides
// `targetScreen` through the controller but shows the item screen through its own `mainscreen`.
void SpeechSceneParts::WireController(SpeechMainController& controller, const SpeechScreens::ItemScreen& item,
                                      const SpeechScreens::ListenScreen& listen, engine::GameObject* hi) {
    controller.targetObject = item.pulsing;
    controller.hi_Obj = hi;
    controller.mainScreen = item.screen;
    controller.targetScreen = listen.screen;
    controller.ShowMouthObj = item.show.talkingMouth;
    controller.ShowStaticMouthObj = item.show.stillMouth;
}

void SpeechSceneParts::FetchVoices(engine::GameObject* controllerObject, std::shared_ptr<AudioComponentData> data,
                                   std::function<void()> ready) {
    // The folder, names and callback are set right after the component is added, so they are in
    // place before any clips arrive.
    auto* voices = controllerObject->AddComponent<SpokenLines>();
    voices->folder = SpeechVoices::kFolder;
    voices->names = SpeechVoices::Tags();
    // The lambda owns a share of the table, which keeps it alive until the clips are in. The clips
    // are stored before `ready` runs, so code started by `ready` can already play them.
    voices->onArrived = [data = std::move(data), ready = std::move(ready)](const auto& clips) {
        SpeechVoices::TakeVoices(*data, clips);
        ready();
    };
}
