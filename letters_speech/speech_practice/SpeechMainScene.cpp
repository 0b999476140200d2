/*
 * Assembles the practice scene from shared parts and wires them by hand. Two screens are built on
 * one canvas, one to present the item and one to listen, and both use the same controller object,
 * through which they pass the item index and the result. Objects are created before the parts that
 * refer to them, and the controller and the stage root are activated only after all the wiring, so
 * that components find their fields filled in.
 */
#include "letters_speech/speech_practice/SpeechMainScene.h"

#include "activity_framework/SceneSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/audio/AudioController.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "ui/scene_kit/SceneStage.h"
#include "letters_speech/speech_practice/SpeechMainController.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/speech_practice/SpeechMainView.h"
#include "letters_speech/speech_practice/SpeechRecognitionPermissionSetup.h"
#include "letters_speech/speech_practice/SpeechSceneParts.h"
#include "letters_speech/speech_practice/SpeechTargetView.h"
#include "letters_speech/speech_practice/SpeechScreens.h"
#include "letters_speech/voice/VoiceTest.h"

void SpeechMainScene::Build() {
    const SpeechScreens::Layout& layout = SpeechScreens::Current();
    SceneStage stage = SceneStage::Build(kName, SpeechScreens::kBackground);
    engine::Transform* canvas = stage.canvas;
    engine::Transform* root = stage.root->GetTransform();

    const SpeechSceneParts::Sounds sounds = SpeechSceneParts::BuildSounds(root, kName);
    engine::GameObject* controllerObject = engine::GameObject::Create("SpeechMainController", root);
    // Kept inactive while the scene is put together; it is switched on near the end, when
    // WireController has given it its objects.
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<SpeechMainController>();
    // Created before the listening screen, because WireListening takes it as an argument.
    VoiceTest* voiceTest = SpeechSceneParts::BuildListener(root);
    const SpeechSceneParts::Greeting greeting = SpeechSceneParts::BuildGreeting(canvas, layout);

    // The item screen.
    SpeechScreens::ItemScreen item = SpeechScreens::BuildItemScreen(canvas, layout, "SpeechMain");
    auto* view = item.screen->AddComponent<SpeechMainView>();
    // A plain pointer is enough here, since the built-in table is a static object that outlives
    // the scene.
    view->speechMainData = &SpeechMainData::BuiltIn();
    view->targetSprite = item.targetSprite;
    view->targetText = item.targetText;
    view->audioController = sounds.player;
    view->nextButton = item.next;
    view->previousButton = item.previous;
    view->backbutton = item.back;
    view->controller = controller;
    view->clapAnimation = item.clap.figure;
    view->ClapMouth = item.clap.talkingMouth;
    view->ClapStaticMouth = item.clap.stillMouth;
    view->showAnimation = item.show.figure;
    view->parent = item.parent;
    // The greeting belongs to the canvas rather than to the item screen, so it can be seen while
    // SpeechMainView::SayHi holds its own screen at scale zero.
    view->hi_Objects = greeting.group;
    view->HiMouthObj = greeting.pose.talkingMouth;
    view->StaticHiMouthObj = greeting.pose.stillMouth;

    // The listening screen.
    SpeechScreens::ListenScreen listen = SpeechScreens::BuildListenScreen(canvas, layout, "SpeechMain");
    auto* target = listen.screen->AddComponent<SpeechTargetView>();
    SpeechSceneParts::WireListening(*target, listen, item, sounds.player, controller, voiceTest);
    // The link back: the listener needs the view, which did not exist yet when the listener was
    // built.
    voiceTest->targetView = target;

    SpeechSceneParts::WireController(*controller, item, listen, greeting.hi);
    // Practice opens on the item screen, so the listening screen starts hidden.
    listen.screen->SetActive(false);

    auto* setup = engine::GameObject::Create("SpeechRecognitionPermissionSetup", root)
                      ->AddComponent<SpeechRecognitionPermissionSetup>();
    setup->audioController = sounds.player;
    setup->SpeechObject = item.screen;

    // Setting the flag ends the wait in SpeechMainView::SayHi early. The view is held by a Ref and
    // tested, because the voices may arrive at any later time.
    SpeechSceneParts::FetchVoices(controllerObject, sounds.data, [view = engine::Ref<SpeechMainView>(view)] {
        if (view) view->voicesReady = true;
    });

    SceneSystems::Place(root);
    // The controller comes before the root, so it is already active when the root brings the scene
    // to life.
    controllerObject->SetActive(true);
    stage.root->SetActive(true);
}
