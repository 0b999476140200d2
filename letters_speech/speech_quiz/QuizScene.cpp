/*
 * Builds the quiz's object tree in code and wires its components by assigning their public fields.
 * Sounds, the shared controller, the voice listener and the greeting come first, then the question
 * screen with its two layouts, then the listening screen, which borrows parts of the question
 * screen. The same controller is handed to both views, so it carries the state between them. The
 * controller's object is switched on only at the end, once its references are in place, and the
 * stage root after it.
 */
#include "letters_speech/speech_quiz/QuizScene.h"

#include "activity_framework/SceneSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/audio/AudioController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/scene_kit/SceneStage.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/speech_practice/SpeechSceneParts.h"
#include "letters_speech/speech_practice/SpeechScreens.h"
#include "letters_speech/speech_quiz/QuizMainView.h"
#include "letters_speech/speech_quiz/QuizPermissionSetup.h"
#include "letters_speech/speech_quiz/QuizTargetView.h"
#include "letters_speech/speech_quiz/QuizUiController.h"
#include "letters_speech/voice/VoiceTest.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

constexpr engine::Vector2 kMiddle{0.5f, 0.5f};
constexpr int kSlots = 3;
// The distance between slot centres, not the free space: the cards are 230 wide, so 20 units stay
// open between neighbours.
constexpr float kSlotGap = 250;

}  // namespace

void QuizScene::Build() {
    const SpeechScreens::Layout& layout = SpeechScreens::Current();
    SceneStage stage = SceneStage::Build(kName, SpeechScreens::kBackground);
    engine::Transform* canvas = stage.canvas;
    engine::Transform* root = stage.root->GetTransform();

    const SpeechSceneParts::Sounds sounds = SpeechSceneParts::BuildSounds(root, kName);
    engine::GameObject* controllerObject = engine::GameObject::Create("QuizUiController", root);
    // Kept inactive while the rest is built, because the screens its fields point to do not exist
    // yet; it is switched on just before the stage root.
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<QuizUiController>();
    VoiceTest* voiceTest = SpeechSceneParts::BuildListener(root);
    const SpeechSceneParts::Greeting greeting = SpeechSceneParts::BuildGreeting(canvas, layout);

    SpeechScreens::ItemScreen item = SpeechScreens::BuildItemScreen(canvas, layout, "Quiz");
    engine::Transform* screen = item.screen->GetTransform();
    // "Identify" uses the item card; "Classify" a row of answer slots over the same place.
    engine::GameObject* identify = SceneKit::Object("Identify", screen, kMiddle, {0, 0}, {10, 10});
    // The card first, so the figure draws over it.
    if (engine::Transform* card = screen->Find("ItemCard")) card->SetParent(identify->GetTransform(), false);
    // Card and pulsing picture now both hang under "Identify", so toggling that one object shows
    // or hides the whole layout.
    item.pulsing->GetTransform()->SetParent(identify->GetTransform(), false);
    engine::GameObject* classify = SceneKit::Object("Classify", screen, kMiddle, layout.item, {10, 10});
    engine::GameObject* holder =
        SceneKit::Object("ClassifyHolder", classify->GetTransform(), kMiddle, {0, 0}, {10, 10});
    // The group is handed to the view as ClassifyHolder, so the row of slots can be treated as
    // one. The same object also serves as the controller's pulsing picture in "Classify".
    auto* holderGroup = holder->AddComponent<engine::CanvasGroup>();
    std::vector<engine::Ref<engine::Transform>> slots;
    for (int i = 0; i < kSlots; ++i) {
        // The middle slot is the origin: i = 0, 1, 2 gives x = -250, 0, 250. This centring holds
        // for three slots; another kSlots needs another offset than 1.
        const engine::Vector2 at{(i - 1) * kSlotGap, 0};
        SceneKit::Panel("SlotCard" + std::to_string(i + 1), holder->GetTransform(), at, {230, 230}, {1, 1, 1, 0.9f}, 40,
                        "Quiz/Slot")
            ->SetRaycastTarget(false);
        // Made after its card at the same position, so a figure put into the slot draws over the
        // card. The slots are separate empty objects, which keeps the figures apart from the card
        // itself.
        slots.emplace_back(
            SceneKit::Object("Slot" + std::to_string(i + 1), holder->GetTransform(), kMiddle, at, {10, 10})
                ->GetTransform());
    }
    // A sibling of the holder, not a child, so whatever is done to the holder's group or scale
    // leaves the answer panel untouched.
    engine::GameObject* correctPanel =
        SceneKit::Object("CorrectAnswerPanel", classify->GetTransform(), kMiddle, {0, 0}, {10, 10});
    SceneKit::Panel("CorrectCard", correctPanel->GetTransform(), {0, 0}, {420, 420}, {1, 1, 1, 0.95f}, 60,
                    "Quiz/Correct")
        ->SetRaycastTarget(false);
    engine::Transform* correctParent =
        SceneKit::Object("CorrectAnswerParent", correctPanel->GetTransform(), kMiddle, {0, 0}, {10, 10})
            ->GetTransform();
    correctPanel->SetActive(false);

    auto* view = item.screen->AddComponent<QuizMainView>();
    view->classify = classify;
    view->identify = identify;
    // The view keeps a plain pointer, so the built-in data has to outlive it.
    view->speechMainData = &SpeechMainData::BuiltIn();
    view->identifyTargetSprite = item.targetSprite;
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
    view->parentIdentify = item.parent;
    view->parentClassify = slots;
    view->hi_Objects = greeting.group;
    view->HiMouthObj = greeting.pose.talkingMouth;
    view->HiStaticObj = greeting.pose.stillMouth;
    view->CorrectAnswerPanel = correctPanel;
    view->CorrectAnswerParentObj = correctParent;
    view->ClassifyHolder = holderGroup;

    SpeechScreens::ListenScreen listen = SpeechScreens::BuildListenScreen(canvas, layout, "Quiz");
    listen.picture->GetGameObject()->SetActive(false);  // the ring holds the question's pictures instead
    engine::GameObject* frame = SceneKit::Object("TargetImageBg", listen.pictures, kMiddle, {0, 20}, {10, 10});
    // QuizTargetView scales the frame's first child when it shows an "Identify" question, so this
    // copy must stay child 0 of the frame.
    view->parentIdentify2 =
        SceneKit::Object("IdentifyCopy", frame->GetTransform(), kMiddle, {0, 0}, {10, 10})->GetTransform();
    engine::GameObject* group = SceneKit::Object("ClassifyTargetImg", listen.pictures, kMiddle, {0, 20}, {10, 10});
    // One holder for each answer slot, in the same order, but closer together: x = -80, 0, 80.
    for (int i = 0; i < kSlots; ++i)
        view->ClassifyTargetObjects.emplace_back(SceneKit::Object("Holder" + std::to_string(i + 1),
                                                                  group->GetTransform(), kMiddle, {(i - 1) * 80.0f, 0},
                                                                  {10, 10})
                                                     ->GetTransform());
    auto* target = listen.screen->AddComponent<QuizTargetView>();
    SpeechSceneParts::WireListening(*target, listen, item, sounds.player, controller, voiceTest);
    target->TargetImageBg = frame;
    target->ClassifyTargetImg = group;
    // The link back is set here because the listener was made before the listening view existed.
    voiceTest->quizTargetView = target;

    SpeechSceneParts::WireController(*controller, item, listen, greeting.hi);
    controller->targetObjec2 = holder;
    // The quiz starts on the question screen; QuizView shows the listening screen after the
    // question has been spoken.
    listen.screen->SetActive(false);

    auto* setup = engine::GameObject::Create("QuizPermissionSetup", root)->AddComponent<QuizPermissionSetup>();
    setup->audioController = sounds.player;
    setup->SpeechObject = item.screen;

    // The fetch may end after the scene is gone, so the callback holds a Ref and checks it before
    // setting the flag.
    SpeechSceneParts::FetchVoices(controllerObject, sounds.data, [view = engine::Ref<QuizMainView>(view)] {
        if (view) view->voicesReady = true;
    });

    SceneSystems::Place(root);
    controllerObject->SetActive(true);
    stage.root->SetActive(true);
}
