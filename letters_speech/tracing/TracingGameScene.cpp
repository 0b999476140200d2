/*
 * Builds the tracing game's scene in code. Build picks a tall or wide layout, sets up the stage,
 * and makes the board, buttons, pencils and cursor, along with one ShapesManager for each section
 * of figures. These go into the fields of a GameManager, and UIEvents is made after it. Click
 * handlers reach those two through refs that they test first. The stage root is switched on last,
 * once everything is wired.
 */
#include "letters_speech/tracing/TracingGameScene.h"

#include <string>

#include "activity_framework/SceneSystems.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "letters_speech/tracing/GameManager.h"
#include "letters_speech/tracing/Pencil.h"
#include "letters_speech/tracing/ShapesManager.h"
#include "letters_speech/tracing/TracingFigures.h"
#include "letters_speech/tracing/TracingShapeTemplate.h"
#include "letters_speech/tracing/TracingSounds.h"
#include "letters_speech/tracing/TracingTable.h"
#include "letters_speech/tracing/UIEvents.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Vector2;
constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr engine::Color kRim{0.45f, 0.3f, 0.75f, 1};
constexpr const char* kResetQuestion = "Start this one again?";
// Relative to the stage's canvas, so the cursor stays above it if that order changes.
constexpr int kCursorSorting = SceneStage::kCanvasSortingOrder + 8;
constexpr int kCursorPixels = 110;

const TracingTable::GameLayout& Layout() {
    // Only a screen strictly taller than wide gets the tall layout; a square one, or no screen at
    // all, gets the wide one. Build asks once, so the choice holds for the scene it builds.
    const engine::Screen* screen = engine::Screen::Current();
    return screen && screen->Height() > screen->Width() ? TracingTable::kGameTall : TracingTable::kGameWide;
}

engine::Button* Round(const std::string& name, engine::Transform* parent, Vector2 at, float size, const char* emoji) {
    SceneKit::RoundStyle style;
    style.size = size;
    style.rim = kRim;
    engine::Button* button = SceneKit::RoundButton(name, parent, emoji, kMiddle, at, style);
    // Made on the first call and kept for the run, so the round buttons share one controller. Its
    // only parameter is the bool "Select".
    static const engine::AnimatorControllerPtr controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->parameters.push_back({"Select", engine::AnimatorParameterType::Bool, 0});
        return made;
    }();
    button->GetGameObject()->AddComponent<engine::Animator>()->SetController(controller);
    return button;
}

// Makes one object with a ShapesManager and fills it with a template per figure, in table order.
// The manager is also added to `containers` under its key, so the order of the calls is the order
// GameManager receives.
engine::Transform* Section(engine::Transform* root, const char* key, TracingFigures::Section section,
                           const TracingShapeTemplate::Look& look, std::vector<ShapeContainer>& containers) {
    engine::GameObject* object = engine::GameObject::Create(key, root);
    auto* manager = object->AddComponent<ShapesManager>();
    int id = 0;
    // The id is raised before use, so it starts at 1 like the picker's cells: "c" gets 3, and the
    // digit "0" gets 1.
    for (const TracingFigures::Figure& figure : TracingFigures::Of(section))
        manager->shapes.push_back(TracingShapeTemplate::Template(figure, ++id, look));
    containers.push_back({key, manager});
    return object->GetTransform();
}

}  // namespace

void TracingGameScene::Build() {
    const TracingTable::GameLayout& layout = Layout();
    SceneStage::Options options;
    options.reference = layout.reference;
    SceneStage stage = SceneStage::Build(kName, TracingTable::kBackground, options);
    engine::Transform* canvas = stage.canvas;
    engine::Transform* root = stage.root->GetTransform();

    auto* sounds = engine::GameObject::Create("AudioController", root)->AddComponent<AudioController>();
    sounds->audioData = TracingSounds::Game();

    // The board is a backdrop; with raycasts off it takes no touches itself.
    SceneKit::Panel("Board", canvas, layout.figure, layout.board, TracingTable::kBoard, 60, "TracingGame/Board")
        ->SetRaycastTarget(false);
    // Placed at layout.figure like the board, so the figure and its board move together when the
    // layout changes.
    engine::GameObject* shapeParent = SceneKit::Object("ShapeParent", canvas, kMiddle, layout.figure, {0, 0});

    TracingShapeTemplate::Look look;
    look.pixelSize = layout.figurePixels;
    std::vector<ShapeContainer> containers;
    Section(root, ShapesManager::kLower, TracingFigures::Section::Lower, look, containers);
    Section(root, ShapesManager::kUpper, TracingFigures::Section::Upper, look, containers);
    Section(root, ShapesManager::kNumbers, TracingFigures::Section::Numbers, look, containers);

    // The buttons that go away while the praise plays.
    engine::GameObject* nav = SceneKit::Object("NavPanel", canvas, kMiddle, {0, 0}, layout.reference);
    engine::Button* previous =
        Round("PreviousButton", nav->GetTransform(), layout.previous, layout.button, "\xE2\x97\x80\xEF\xB8\x8F");
    engine::Button* next =
        Round("NextButton", nav->GetTransform(), layout.next, layout.button, "\xE2\x96\xB6\xEF\xB8\x8F");
    engine::Button* speaker =
        Round("SpeakerButton", nav->GetTransform(), layout.speaker, layout.button, "\xF0\x9F\x94\x8A");
    engine::Button* reset = Round("ResetButton", nav->GetTransform(), layout.reset, layout.button, "\xF0\x9F\x94\x84");

    // The pencils hang from the canvas and not from NavPanel, so they stay when that panel is
    // hidden.
    std::vector<Pencil*> pencils;
    for (std::size_t i = 0; i < std::size(TracingTable::kPencils); ++i) {
        SceneKit::RoundStyle style;
        style.size = layout.pencil;
        style.fill = TracingTable::kPencils[i];
        style.rim = engine::Color::White();
        // Evenly spaced from the first: "Pencil3" has i = 2 and sits two steps along.
        const Vector2 at = layout.firstPencil + layout.pencilStep * static_cast<float>(i);
        engine::Button* button =
            SceneKit::RoundButton("Pencil" + std::to_string(i + 1), canvas, nullptr, kMiddle, at, style);
        auto* pencil = button->GetGameObject()->AddComponent<Pencil>();
        // The same table entry as the button's fill, so the colour shown is the colour the pencil
        // carries.
        pencil->value = TracingTable::kPencils[i];
        pencils.push_back(pencil);
    }

    // The pencil that follows the finger, above the figure.
    engine::GameObject* cursor = SceneKit::Object("FingerHand", canvas, kMiddle, {0, 0}, {0, 0});
    // A canvas of its own lets the cursor override the sorting order it would otherwise take from
    // its parent.
    auto* cursorCanvas = cursor->AddComponent<engine::Canvas>();
    cursorCanvas->SetOverrideSorting(true);
    cursorCanvas->SetSortingOrder(kCursorSorting);
    auto* cursorImage = cursor->AddComponent<engine::Image>();
    cursorImage->SetSprite(engine::ArtKit::Current().Emoji("\xE2\x9C\x8F\xEF\xB8\x8F", kCursorPixels));
    cursorImage->SetNativeSize();
    // The picture follows the finger, so as a raycast target it would get in the way of what lies
    // below.
    cursorImage->SetRaycastTarget(false);
    // The pencil's point is its lower left corner.
    engine::RectTransform::Of(cursor)->SetPivot({0.08f, 0.08f});
    // Only the image is switched off; the object stays active, and its transform goes to
    // GameManager as `hand`.
    cursorImage->SetEnabled(false);

    engine::GameObject* managerObject = engine::GameObject::Create("GameManager", root);
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->AudioController = sounds;
    manager->navPanel = nav;
    manager->shapeParent = shapeParent->GetTransform();
    manager->hand = cursor->GetTransform();
    manager->nextButton = next->GetGameObject()->GetComponent<engine::Animator>();
    manager->prevButton = previous->GetGameObject()->GetComponent<engine::Animator>();
    // Needs at least one entry in kPencils, since front() of an empty vector is undefined.
    manager->currentPencil = pencils.front();
    manager->shapeContainers = containers;

    // Made after the controller, so it finds the controller when it wakes.
    auto* events = engine::GameObject::Create("UIEvents", root)->AddComponent<UIEvents>();
    // The handlers hold a ref, not the bare pointer, and test it, so a click that comes when
    // UIEvents is gone does nothing.
    const engine::Ref<UIEvents> ref(events);
    next->OnClick().Add([ref] {
        if (ref) ref->NextClickEvent();
    });
    previous->OnClick().Add([ref] {
        if (ref) ref->PreviousClickEvent();
    });
    speaker->OnClick().Add([ref] {
        if (ref) ref->SpeechClickEvent();
    });
    reset->OnClick().Add([ref] {
        if (!ref) return;
        UIPopupBox* dialog = UIPopupBox::Instance();
        // With no popup box there is no one to ask, so the shape is reset at once and the game
        // isn't disabled.
        if (!dialog) {
            ref->ResetShape();
            return;
        }
        // Called before the question is set up. Both answers then go through
        // ResetConfirmDialogEvent, told apart by the button name passed in, and each tests the ref
        // again because the answer comes later than the click.
        if (GameManager* game = ref->gameManager.Get()) game->DisableGameManager();
        dialog->SetDataYesNo(
            kResetQuestion, EDialogBoxSizes::Medium_Landscape,
            [ref] {
                if (ref) ref->ResetConfirmDialogEvent(UIEvents::kYesButton);
            },
            [ref] {
                if (ref) ref->ResetConfirmDialogEvent(UIEvents::kNoButton);
            });
    });
    // Back goes straight to GameManager, without passing through UIEvents.
    const engine::Ref<GameManager> game(manager);
    SceneKit::BackButton(canvas)->OnClick().Add([game] {
        if (game) game->OnEscapePress();
    });

    SceneSystems::Place(root);
    // Comes after the wiring, so what starts with the root finds the fields filled and the
    // handlers in place.
    stage.root->SetActive(true);
}
