#include "letters_speech/speech_practice/SpeechMainScene.h"

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/scene_kit/SceneStage.h"
#include "learning_games/shell/SpokenLines.h"
#include "letters_speech/SpeechVoices.h"
#include "letters_speech/presenter/Presenter.h"
#include "letters_speech/speech_practice/SpeechMainController.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/speech_practice/SpeechMainView.h"
#include "letters_speech/speech_practice/SpeechRecognitionPermissionSetup.h"
#include "letters_speech/speech_practice/SpeechTargetView.h"
#include "letters_speech/speech_practice/SpeechScreens.h"
#include "letters_speech/voice/VoiceController.h"
#include "letters_speech/voice/VoiceTest.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

void SpeechMainScene::Build() {
    const SpeechScreens::Layout& layout = SpeechScreens::Current();
    SceneStage stage = SceneStage::Build(kName, SpeechScreens::kBackground);
    engine::Transform* canvas = stage.canvas;
    engine::Transform* root = stage.root->GetTransform();

    auto* sounds = engine::GameObject::Create("AudioController", root)->AddComponent<AudioController>();
    auto soundData = SpeechVoices::Sounds(kName);
    sounds->audioData = soundData;

    engine::GameObject* controllerObject = engine::GameObject::Create("SpeechMainController", root);
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<SpeechMainController>();

    engine::GameObject* voiceObject = engine::GameObject::Create("VoiceController", root);
    voiceObject->AddComponent<VoiceController>();
    auto* voiceTest = voiceObject->AddComponent<VoiceTest>();

    // The greeting.
    engine::GameObject* hi = SceneKit::Object("HiObject", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10});
    engine::GameObject* hiGroup = SceneKit::Object("HiObjects", hi->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    Presenter::Pose greeting = Presenter::Build("HiPresenter", hiGroup->GetTransform(), layout.greeting,
                                                layout.greetingSize, Presenter::Gesture::Wave);

    // The item screen.
    SpeechScreens::ItemScreen item = SpeechScreens::BuildItemScreen(canvas, layout, "SpeechMain");
    auto* view = item.screen->AddComponent<SpeechMainView>();
    view->speechMainData = &SpeechMainData::BuiltIn();
    view->targetSprite = item.targetSprite;
    view->targetText = item.targetText;
    view->audioController = sounds;
    view->nextButton = item.next;
    view->previousButton = item.previous;
    view->backbutton = item.back;
    view->controller = controller;
    view->clapAnimation = item.clap.figure;
    view->ClapMouth = item.clap.talkingMouth;
    view->ClapStaticMouth = item.clap.stillMouth;
    view->showAnimation = item.show.figure;
    view->parent = item.parent;
    view->hi_Objects = hiGroup;
    view->HiMouthObj = greeting.talkingMouth;
    view->StaticHiMouthObj = greeting.stillMouth;

    // The listening screen.
    SpeechScreens::ListenScreen listen = SpeechScreens::BuildListenScreen(canvas, layout, "SpeechMain");
    auto* target = listen.screen->AddComponent<SpeechTargetView>();
    target->speechMainData = &SpeechMainData::BuiltIn();
    target->targetText = listen.targetText;
    target->mainscreen = item.screen;
    target->audioController = sounds;
    target->controller = controller;
    target->correct = listen.correct;
    target->wrong = listen.wrong;
    target->backButton = listen.back;
    target->timer = listen.timer;
    target->loaderImage = listen.loader;
    target->voiceTest = voiceTest;
    for (engine::GameObject* anim : listen.anims) target->listeningAnims.emplace_back(anim);
    target->ListenMouth = listen.pose.talkingMouth;
    target->StaticListeningMouth = listen.pose.stillMouth;
    voiceTest->targetView = target;

    controller->targetObject = item.pulsing;
    controller->hi_Obj = hi;
    controller->mainScreen = item.screen;
    controller->targetScreen = listen.screen;
    controller->ShowMouthObj = item.show.talkingMouth;
    controller->ShowStaticMouthObj = item.show.stillMouth;
    listen.screen->SetActive(false);

    auto* setup = engine::GameObject::Create("SpeechRecognitionPermissionSetup", root)
                      ->AddComponent<SpeechRecognitionPermissionSetup>();
    setup->audioController = sounds;
    setup->SpeechObject = item.screen;

    auto* voices = controllerObject->AddComponent<SpokenLines>();
    voices->folder = SpeechVoices::kFolder;
    voices->names = SpeechVoices::Tags();
    voices->onArrived = [soundData, view = engine::Ref<SpeechMainView>(view)](const auto& clips) {
        SpeechVoices::TakeVoices(*soundData, clips);
        if (view) view->voicesReady = true;
    };

    SceneSystems::Place(root);
    controllerObject->SetActive(true);
    stage.root->SetActive(true);
}
