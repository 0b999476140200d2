/*
 * Builds the fixture bakery under one root and supplies the phases, steps and drag handlers that
 * play it. A treat's button calls Choose, which stores the variant and moves the controller on to
 * the making phase. There a drop on the bowl is put to the state machine, and leaving a recipe's
 * last step brings up the result phase. Its Done listener opens the finish screen, whose
 * continuation moves the controller on once more. The pieces find each other through Refs set in
 * Build, and they write to one shared journal through plain pointers, so it must stay alive as
 * long as they do.
 */
#include "FixtureGameScene.h"

#include <optional>
#include <utility>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/state_machine/CreationStateController.h"
#include "activity_framework/state_machine/Element.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/SceneSystems.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kKitchen{0.99f, 0.91f, 0.80f, 1};
constexpr Color kTitleColour{0.42f, 0.24f, 0.16f, 1};
constexpr Color kShelfColour{0.80f, 0.58f, 0.38f, 1};
constexpr Color kRim{0.92f, 0.55f, 0.36f, 1};
constexpr int kIngredientSize = 120;
constexpr int kTreatSize = 220;
constexpr int kBowlSize = 260;

// A name not listed gets the bowl's picture, which is how kBowl finds its own. A new ingredient or
// treat therefore needs a line here, or it looks like a second bowl.
const char* EmojiOf(const std::string& name) {
    if (name == "Egg") return "\xF0\x9F\xA5\x9A";
    if (name == "Milk") return "\xF0\x9F\xA5\x9B";
    if (name == "Butter") return "\xF0\x9F\xA7\x88";
    if (name == "Strawberry") return "\xF0\x9F\x8D\x93";
    if (name == "Chocolate") return "\xF0\x9F\x8D\xAB";
    if (name == "Cake") return "\xF0\x9F\x8E\x82";
    if (name == "Cookie") return "\xF0\x9F\x8D\xAA";
    return "\xF0\x9F\xA5\xA3";  // the bowl
}

// A null journal is allowed and drops the entry, so the scene can be built without one.
void Note(FixtureGameScene::Journal* journal, std::string entry) {
    if (journal) journal->push_back(std::move(entry));
}

// Gives the controller only while the tutorial is on, so callers need one test before they move
// the hand.
TutorialController* OnTutorial() {
    TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialOn() ? tutorial : nullptr;
}

// A white disc with a rim and the thing's picture on it: a definite size for the finger whatever the emoji.
engine::Image* Disc(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position, int size) {
    auto& art = engine::ArtKit::Current();
    engine::ShapeStyle disc;
    disc.kind = engine::ShapeKind::Circle;
    disc.width = disc.height = size;
    disc.fill = Color::White();
    disc.outline = kRim;
    disc.outlineWidth = 8;
    engine::Image* image = SceneKit::Picture(name, parent, art.Shape(disc), anchor, position);
    // The face takes two thirds of the disc in whole pixels: 120 gives 80, and 220 gives 146. It
    // lets the pointer through so that the disc, which carries the button or the drag handlers, is
    // what gets hit.
    SceneKit::Picture("Face", image->GetTransform(), art.Emoji(EmojiOf(name), size * 2 / 3), {0.5f, 0.5f}, {0, 0})
        ->SetRaycastTarget(false);
    return image;
}

engine::Image* Title(const std::string& text, engine::Transform* parent) {
    engine::TextStyle style;
    style.pixelSize = 64;
    style.bold = true;
    style.color = kTitleColour;
    engine::Image* title =
        SceneKit::Picture("Title", parent, engine::ArtKit::Current().Text(text, style), {0.5f, 1}, {0, -90});
    title->SetRaycastTarget(false);
    return title;
}

}  // namespace

void FixtureGameScene::Ingredient::OnBeginDrag(engine::PointerEventData& eventData) {
    // The finger covers it: what lies under the finger at the release is the drop target.
    if (auto* image = GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    if (TutorialController* tutorial = OnTutorial()) tutorial->TogglePointer(false);
    Follow(eventData.position);
}

// Each move places the ingredient anew from the finger's position instead of adding up deltas, so
// no error builds up during a long drag.
void FixtureGameScene::Ingredient::OnDrag(engine::PointerEventData& eventData) { Follow(eventData.position); }

// Relies on the bowl's OnDrop having run first: that call sets placed, and without it an accepted
// ingredient would be put back on the shelf here. The hand is allowed back whether or not the drop
// was accepted.
void FixtureGameScene::Ingredient::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    if (!placed) BackOnShelf();
    if (TutorialController* tutorial = OnTutorial()) tutorial->TogglePointer(true);
}

// The object is hidden and not destroyed, because BackOnShelf brings the same one out again for
// the next round.
void FixtureGameScene::Ingredient::Place() {
    placed = true;
    GetGameObject()->SetActive(false);
}

// Undoes both a drag and a Place, so it serves a refused drop as well as the refill when the
// making phase starts. The raycast target must come back on, since OnBeginDrag turned it off and
// the ingredient could not be picked up again otherwise.
void FixtureGameScene::Ingredient::BackOnShelf() {
    placed = false;
    if (auto* rect = RectTransform::Of(GetGameObject())) rect->SetAnchoredPosition(home);
    if (auto* image = GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    GetGameObject()->SetActive(true);
}

// The finger's position is turned into the parent's space, because the local position set below is
// relative to the parent. Without a parent rect or a canvas the ingredient stays where it is.
void FixtureGameScene::Ingredient::Follow(Vector2 screen) {
    engine::Transform* parent = GetTransform()->Parent();
    const RectTransform* area = parent ? RectTransform::Of(parent->GetGameObject()) : nullptr;
    if (!area || !canvas) return;
    const Vector2 local = RectTransform::ScreenPointToLocalPoint(*area, screen, canvas->EventCamera());
    GetTransform()->SetLocalPosition({local.x, local.y, 0});
}

void FixtureGameScene::Selection::StartPhase() {
    Phase::StartPhase();
    // Nothing is chosen here, so back leaves the game.
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
    Note(journal, "start " + Name());
}

void FixtureGameScene::Selection::EndPhase() {
    Note(journal, "end " + Name());
    Phase::EndPhase();
}

// The variant indexes kTreats through at(), so a value other than 0 or 1 throws before anything is
// changed. The selected id has to be set before the phase changes, because the making phase starts
// its recipe within that change: choosing 1 gives "choose Cookie", "end Selection Phase", "start
// MakingPhase", "start Butter".
void FixtureGameScene::Selection::Choose(int variant) {
    GameController* game = gameController.Get();
    if (!game) return;
    Note(journal, std::string("choose ") + kTreats.at(static_cast<std::size_t>(variant)));
    game->SetSelectedItemId(variant);
    // A treat is open: back now starts the game again at the picking.
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 1);
    game->ActivateNextPhase();
}

void FixtureGameScene::Making::StartPhase() {
    Phase::StartPhase();
    Note(journal, "start " + Name());
    // The shelf is refilled before the state machine starts, since the first step may at once
    // point the hand at its ingredient.
    for (const auto& ingredient : shelf) {
        if (ingredient) ingredient->BackOnShelf();
    }
    // PlayShakeEffect gets no target from the bowl's OnDrop; this field names what is to shake.
    if (GameController* game = gameController.Get()) game->shakeObj = bowl;
    // The phase holds its machine by the general type, while InitStateMachine is called on the
    // creation controller. With no machine, or one of another type, the recipe does not start.
    if (auto* machine = dynamic_cast<com::Merrowin::Core::Example::CreationStateController*>(stateController.Get())) {
        machine->InitStateMachine();
    }
}

void FixtureGameScene::Making::EndPhase() {
    Note(journal, "end " + Name());
    // The bowl is a target for the shake during this phase alone.
    if (GameController* game = gameController.Get()) game->shakeObj = nullptr;
    Phase::EndPhase();
}

void FixtureGameScene::Result::StartPhase() {
    ResultPhase::StartPhase();
    Note(journal, "start " + Name());
    const GameController* game = gameController.Get();
    // With no game or no usable selection the index is empty, chosen stays null and the loop hides
    // all dishes. With Cookie selected the index is 1, so CookieDish is shown and CakeDish is
    // hidden.
    const std::optional<std::size_t> index = game ? game->SelectedIndexIn(dishes.size(), "dishes") : std::nullopt;
    engine::GameObject* chosen = index ? dishes[*index].Get() : nullptr;
    for (const auto& dish : dishes) {
        if (dish) dish->SetActive(dish.Get() == chosen);
    }
    GameHUDManager* hud = GameHUDManager::SP.Get();
    if (!hud) return;
    // Removing before adding keeps a single listener even when the phase starts again without
    // having ended.
    hud->RemoveDoneButtonListener(this, &Result::OnDone);
    hud->AddOnDoneClickedListener(this, &Result::OnDone);
    hud->SetActiveDoneButton(true);
    if (TutorialController* tutorial = OnTutorial(); tutorial && chosen && hud->TargetPointerobject) {
        tutorial->SetPath(chosen->GetTransform(), hud->TargetPointerobject->GetTransform());
        tutorial->TogglePointer(true);
    }
}

void FixtureGameScene::Result::EndPhase() {
    Note(journal, "end " + Name());
    // The overlay serves the other phases too, so the listener must not outlast this one. If
    // OnDone already removed it, this removes nothing.
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->RemoveDoneButtonListener(this, &Result::OnDone);
    ResultPhase::EndPhase();
}

void FixtureGameScene::Result::OnDone() {
    // One finish per offer: a second tap during Done's pulse must not end the round twice.
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->RemoveDoneButtonListener(this, &Result::OnDone);
    if (TutorialController* tutorial = OnTutorial()) tutorial->TogglePointer(false);
    Note(journal, "done");
    FinishUI* finish = FinishUI::Instance();
    if (!finish) return;
    // The continuation runs after the celebration, when the scene may have been left. It therefore
    // captures the journal pointer and a Ref to the controller but not this phase, and moves on
    // only if the controller still exists.
    Journal* notes = journal;
    finish->ShowFinishStars(
        [notes, game = engine::Ref<GameController>(gameController.Get())] {
            Note(notes, "continued");
            if (GameController* controller = game.Get()) controller->ActivateNextPhase();
        },
        false, 3);
}

// The hand is pointed from the step's ingredient to the bowl. A step without an element or a drop
// target still runs, just without the hand.
void FixtureGameScene::Step::OnStateStart() {
    State::OnStateStart();
    Note(journal, "start " + stateName);
    if (TutorialController* tutorial = OnTutorial(); tutorial && element && dropTarget) {
        tutorial->SetPath(element->GetTransform(), dropTarget.Get());
        tutorial->TogglePointer(true);
    }
}

// Leaving a step in the middle of a recipe is merely noted, as the machine starts the next one
// itself. For Cookie, leaving Butter and Egg stays in the phase, and leaving Chocolate ends it.
void FixtureGameScene::Step::OnChangeState() {
    Note(journal, "leave " + stateName);
    if (!isLastState) return;
    if (com::Merrowin::Core::GameController* game = GameController.Get()) game->ActivateNextPhase();
}

void FixtureGameScene::Step::OnWrongDrag() { Note(journal, "wrong " + stateName); }

void FixtureGameScene::Step::OnRightDrag() { Note(journal, "right " + stateName); }

// Anything dropped without an Ingredient component is ignored without a shake. The object's name
// is what the machine checks, so the names given to the shelf discs in Build must match the
// recipe's words exactly.
void FixtureGameScene::Bowl::OnDrop(engine::PointerEventData& eventData) {
    engine::GameObject* dropped = eventData.pointerDrag.Get();
    auto* ingredient = dropped ? dropped->GetComponent<Ingredient>() : nullptr;
    Making* making = phase.Get();
    if (!ingredient || !making) return;
    com::Merrowin::Core::StateMachine* machine = making->stateController.Get();
    if (machine && machine->CanTransit(dropped->Name())) {
        // Place comes first because moving on from the last step ends the making phase inside the
        // next call. It also sets the mark that OnEndDrag looks at.
        ingredient->Place();
        machine->ChengeToNextState();
    } else if (GameController* game = making->gameController.Get()) {
        game->PlayShakeEffect();
    }
}

void FixtureGameScene::Build(Journal* journal) {
    engine::GameObject* root = engine::GameObject::Create(kName);
    root->SetActive(false);

    auto* cameraObject = engine::GameObject::Create("Main Camera", root->GetTransform());
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(kKitchen);
    engine::GameObject* canvasObject = RectTransform::CreateObject("Canvas", root->GetTransform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* layer = canvasObject->GetTransform();

    // The phases are placed hidden; the controller shows the running one.
    engine::GameObject* selectionRoot = SceneKit::InactiveRoot(kSelectionPhase, layer);
    auto* selection = selectionRoot->AddComponent<Selection>();
    selection->journal = journal;
    Title("Pick a treat!", selectionRoot->GetTransform());
    for (int variant = 0; variant < kVariants; ++variant) {
        const char* treat = kTreats[static_cast<std::size_t>(variant)];
        engine::Image* picture = Disc(treat, selectionRoot->GetTransform(), {0.5f, 0.5f},
                                      {variant == 0 ? -200.0f : 200.0f, -20}, kTreatSize);
        auto* button = picture->GetGameObject()->AddComponent<engine::Button>();
        // The handler copies the variant, which changes with the loop, and reaches the phase
        // through a Ref that is tested at the press.
        button->OnClick().Add([phase = engine::Ref<Selection>(selection), variant] {
            if (Selection* open = phase.Get()) open->Choose(variant);
        });
    }

    engine::GameObject* makingRoot = SceneKit::InactiveRoot(kMakingPhase, layer);
    auto* making = makingRoot->AddComponent<Making>();
    making->journal = journal;
    Title("Into the bowl!", makingRoot->GetTransform());
    SceneKit::Panel("Shelf", makingRoot->GetTransform(), {-160, -250}, {900, 170}, kShelfColour, 36, "FixtureShelf")
        ->SetRaycastTarget(false);
    engine::Image* bowl = Disc(kBowl, makingRoot->GetTransform(), {0.5f, 0.5f}, {180, 60}, kBowlSize);
    bowl->GetGameObject()->AddComponent<Bowl>()->phase = making;
    making->bowl = bowl->GetGameObject();
    std::vector<Element*> elements;
    // The centres run from -520 in steps of 180: -520, -340, -160, 20 and 200. Their middle is
    // -160, the x of the shelf panel behind them, so a sixth ingredient would need both changed.
    // elements is filled in the same order as kShelf, and the step loop below depends on that.
    for (std::size_t n = 0; n < kShelf.size(); ++n) {
        const Vector2 place{-520.0f + 180.0f * static_cast<float>(n), -250};
        engine::Image* picture = Disc(kShelf[n], makingRoot->GetTransform(), {0.5f, 0.5f}, place, kIngredientSize);
        auto* ingredient = picture->GetGameObject()->AddComponent<Ingredient>();
        ingredient->canvas = canvas;
        ingredient->home = place;
        making->shelf.push_back(ingredient);
        elements.push_back(picture->GetGameObject()->AddComponent<Element>());
    }
    auto* machine = makingRoot->AddComponent<com::Merrowin::Core::Example::CreationStateController>();
    making->stateController = machine;
    engine::GameObject* steps = engine::GameObject::Create("Steps", makingRoot->GetTransform());
    // Sized once before the loop, so the reference to a flow taken inside it stays valid.
    machine->gameFlow.resize(kVariants);
    for (int variant = 0; variant < kVariants; ++variant) {
        auto& flow = machine->gameFlow[static_cast<std::size_t>(variant)];
        // The flow's id is the same variant number that Choose stores as the selected item.
        flow.items = {variant, kTreats[static_cast<std::size_t>(variant)]};
        const auto& recipe = kRecipes[static_cast<std::size_t>(variant)];
        for (std::size_t n = 0; n < recipe.size(); ++n) {
            const std::string name = recipe[n];
            // The treat's name goes in front because Egg is in both recipes: the steps become
            // "Cake/Egg" and "Cookie/Egg".
            auto* step =
                engine::GameObject::Create(flow.items.Name + "/" + name, steps->GetTransform())->AddComponent<Step>();
            step->journal = journal;
            // The plain ingredient name, without the treat, is what a dropped object's name has to
            // match.
            step->stateName = name;
            step->isLastState = n + 1 == recipe.size();
            step->dropTarget = bowl->GetTransform();
            // Finds the shelf object of the same name for the hand to start from. A recipe word
            // that is not on the shelf would leave element empty, and no drop could then satisfy
            // the step.
            for (std::size_t i = 0; i < kShelf.size(); ++i) {
                if (name == kShelf[i]) step->element = elements[i];
            }
            flow.states.push_back(step);
        }
    }

    engine::GameObject* resultRoot = SceneKit::InactiveRoot(kResultPhase, layer);
    auto* result = resultRoot->AddComponent<Result>();
    result->journal = journal;
    Title("Yummy!", resultRoot->GetTransform());
    for (int variant = 0; variant < kVariants; ++variant) {
        const std::string treat = kTreats[static_cast<std::size_t>(variant)];
        // The dishes share one place, as the result phase shows at most one of them.
        engine::Image* dish = Disc(treat, resultRoot->GetTransform(), {0.5f, 0.5f}, {0, -20}, kTreatSize + 60);
        // The suffix keeps a dish apart from the selection's button, which already has the treat's
        // plain name.
        dish->GetGameObject()->SetName(treat + "Dish");
        dish->SetRaycastTarget(false);
        result->dishes[static_cast<std::size_t>(variant)] = dish->GetGameObject();
    }

    engine::GameObject* seams = engine::GameObject::Create("GameSystems", root->GetTransform());
    SceneSystems::Place(root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(root->GetTransform(), seams);
    auto* controller = seams->AddComponent<com::Merrowin::Core::BaseGameController>();
    // This order is the order of play, and the tests count on it: 0 is the selection, 1 the
    // making, 2 the result. Each phase is given its controller before the root goes active, as the
    // phases reach the game through it. The casts give the list one common type.
    for (com::Merrowin::Core::Phase* phase :
         {static_cast<com::Merrowin::Core::Phase*>(selection), static_cast<com::Merrowin::Core::Phase*>(making),
          static_cast<com::Merrowin::Core::Phase*>(result)}) {
        phase->Init(controller);
        controller->phases.push_back(phase);
    }
    GameHUDBuilder::AddTutorial(seams, overlay);

    // Activated after the wiring, so the objects wake with their references, the overlay and the
    // list of phases already in place.
    root->SetActive(true);
}
