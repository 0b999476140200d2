/*
 * Builds the whole juicer scene in code: the picker, the blender with a station per juice, the
 * glasses with their tray, and the result canvas. Build picks a portrait or landscape layout,
 * creates the controller and the tutorial, lets one builder per phase fill them, and then
 * registers the phases in playing order. The lists filled along the way (stations, step flows,
 * tutorial flows, glasses, drop targets) run in the order of Table::kJuices, so a juice's id is
 * its index in them. Object names count as well, since drop targets and the GameManager are looked
 * up by name.
 */
#include "arrangement_games/juicer/JuicerScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/state_machine/CreationStateController.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "arrangement_games/juicer/JBlender.h"
#include "arrangement_games/juicer/JFruit.h"
#include "arrangement_games/juicer/JIce.h"
#include "arrangement_games/juicer/JMilk.h"
#include "arrangement_games/juicer/JSugar.h"
#include "arrangement_games/juicer/JuiceItemDragHandler.h"
#include "arrangement_games/juicer/JuicerArt.h"
#include "arrangement_games/juicer/JuicerCreationPhase.h"
#include "arrangement_games/juicer/JuicerDecorationPhase.h"
#include "arrangement_games/juicer/JuicerEffects.h"
#include "arrangement_games/juicer/JuicerGameController.h"
#include "arrangement_games/juicer/JuicerMenuItemDragHandler.h"
#include "arrangement_games/juicer/JuicerPlaceholder.h"
#include "arrangement_games/juicer/JuicerResultPhase.h"
#include "arrangement_games/juicer/JuicerSelectionPhase.h"
#include "arrangement_games/juicer/JuicerTable.h"
#include "arrangement_games/juicer/JuicerTutorialManager.h"
#include "arrangement_games/juicer/changefruit.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ShapedNoise.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using com::Merrowin::Core::Phase;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace com::Merrowin::juicer;
using Table = JuicerTable;

constexpr Color kKitchen{1.0f, 0.94f, 0.84f, 1};
constexpr Color kCounter{0.78f, 0.56f, 0.38f, 1};
constexpr Color kCardFill{1, 1, 1, 1};
constexpr Color kCardRim{0.95f, 0.55f, 0.20f, 1};
constexpr Color kGlassFill{0.88f, 0.95f, 1.0f, 0.55f};
constexpr Color kGlassRim{1, 1, 1, 1};
constexpr Color kBlenderBase{0.45f, 0.30f, 0.75f, 1};
constexpr Color kLid{0.62f, 0.48f, 0.90f, 1};
constexpr Color kGo{0.30f, 0.78f, 0.35f, 1};
constexpr Color kStop{0.92f, 0.28f, 0.28f, 1};
// Size of the jar in canvas units. The blender's root, body, base and lids are derived from it, so
// a change here resizes them together, while their offsets are fixed numbers.
constexpr Vector2 kJar{200, 270};
constexpr Vector2 kGlass{150, 230};
constexpr float kIngredient = 120;
constexpr float kButton = 150;
constexpr float kTile = 112;
constexpr int kResultSortingOrder = 110;  // above the result popup, so the glass shows beside it

// Raycasts are off unless taps is set, so that a decorative picture lying over a button or a
// draggable item doesn't swallow the touch. Cards, ingredients, garnishes and the start button
// pass true.
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 at,
                       Vector2 size, bool taps = false) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, at);
    SceneKit::Place(image->GetGameObject(), at, size);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(taps);
    return image;
}

// The size serves both as the drawn size in whole pixels and as the box on the canvas. A fraction
// is cut off for the drawing alone: the start button's icon asks for 150 * 0.55 = 82.5 and is
// drawn at 82.
engine::Image* Emoji(const std::string& name, engine::Transform* parent, const char* emoji, Vector2 at, float size,
                     bool taps = false) {
    return Picture(name, parent, engine::ArtKit::Current().Emoji(emoji, static_cast<int>(size)), at, {size, size},
                   taps);
}

// A glass of juice: the glass, the juice in it and a straw.
GameObject* Glass(const std::string& name, engine::Transform* parent, const Table::Juice& juice, Vector2 at) {
    GameObject* glass = SceneKit::Object(name, parent, {0.5f, 0.5f}, at, kGlass);
    // Later children draw over earlier ones, so the straw comes first to stand behind the cup, and
    // the juice comes last.
    Picture("Straw", glass->GetTransform(), JuicerArt::Rect("Straw", {18, 150}, {0.95f, 0.35f, 0.45f, 1}, 9), {30, 95},
            {18, 150})
        ->GetTransform()
        ->SetLocalEulerAngles({0, 0, -14});
    Picture("Cup", glass->GetTransform(), JuicerArt::Rect("Glass", kGlass, kGlassFill, 26, kGlassRim, 8), {0, 0},
            kGlass);
    // The juice is 116 by 170 in a cup of 150 by 230. Centred 14 below the middle, it ends 16
    // above the cup's bottom and 44 below its top, so the glass looks nearly full.
    Picture("Juice", glass->GetTransform(),
            JuicerArt::Rect(std::string(juice.name) + "InGlass", {kGlass.x - 34, kGlass.y - 60}, juice.colour, 18),
            {0, -14}, {kGlass.x - 34, kGlass.y - 60});
    return glass;
}

// The blender's jar, full or empty.
engine::Image* Jar(const std::string& name, engine::Transform* parent, Vector2 at, const Color* juice) {
    engine::Image* jar = Picture(name, parent, JuicerArt::Rect("Jar", kJar, kGlassFill, 30, kGlassRim, 8), at, kJar);
    // A null juice leaves the jar empty, which BuildBlender needs because it adds its own Mix
    // picture. Otherwise the juice measures 164 by 200 and ends 15 above the jar's bottom.
    if (juice) {
        Picture("Juice", jar->GetTransform(), JuicerArt::Rect("JarJuice", {kJar.x - 36, kJar.y - 70}, *juice, 20),
                {0, -20}, {kJar.x - 36, kJar.y - 70})
            ->SetColor(Color::White());
    }
    return jar;
}

// Adds one card per juice, with its colour, its fruit, a hidden ad badge and a click that reports
// the juice's id to the selection phase.
void BuildPicker(JuicerSelectionPhase* picker, bool portrait) {
    engine::Transform* root = picker->GetTransform();
    Emoji("Title", root, "\xF0\x9F\xA5\xA4", portrait ? Vector2{0, 470} : Vector2{0, 240}, 140);
    for (int id = 0; id < static_cast<int>(Table::kJuices.size()); ++id) {
        const Table::Juice& juice = Table::kJuices[static_cast<std::size_t>(id)];
        // The card size comes from the landscape layout in both orientations; only the places of
        // the cards and the title change.
        const float card = Table::kLandscape.pickerCard;
        // Portrait uses two columns at x -150 and 150, with rows 310 apart, so id 3 lands at (150,
        // -180). Landscape puts the cards in one row centred on 1.5, the middle of ids 0 to 3,
        // which gives x from -435 to 435 in steps of 290.
        const Vector2 at = portrait
                               ? Vector2{(id % 2 == 0 ? -1.0f : 1.0f) * 150, 130 - 310.0f * static_cast<float>(id / 2)}
                               : Vector2{290.0f * (static_cast<float>(id) - 1.5f), -60};
        engine::Image* button =
            Picture(juice.name, root, JuicerArt::Rect("Card", {card, card}, kCardFill, 40, kCardRim, 10), at,
                    {card, card}, true);
        Picture("Juice", button->GetTransform(),
                JuicerArt::Rect(std::string(juice.name) + "Card", {card - 60, 60}, juice.colour, 30), {0, -70},
                {card - 60, 60});
        Emoji("Fruit", button->GetTransform(), juice.fruitEmoji, {0, 25}, card * 0.5f);
        GameObject* badge =
            Emoji("RewardAd", button->GetTransform(), "\xF0\x9F\x8E\xAC", {card / 2 - 30, card / 2 - 30}, 64)
                ->GetGameObject();
        badge->SetActive(false);
        // The id is captured by value because the loop variable changes, and the phase through a
        // Ref, so a click after the phase is gone does nothing.
        button->GetGameObject()->AddComponent<engine::Button>()->OnClick().Add(
            [phase = engine::Ref<JuicerSelectionPhase>(picker), id] {
                if (phase) phase->OnItemSelected(id);
            });
        // Both lists grow together, so a button and its badge share the juice's id as their index.
        picker->SubMenuButtons.push_back(button->GetGameObject());
        picker->RewardAdIcons.push_back(badge);
    }
}

// Adds a step component of the given type and names it after its ingredient. The steps of a juice
// share one holder object, so the name is what tells two of the same type apart.
template <class Step>
Step* AddStep(GameObject* holder, const std::string& name) {
    auto* step = holder->AddComponent<Step>();
    step->stateName = name;
    return step;
}

// Turns an ingredient's kind into the matching step component. BuildCreation writes to the result
// without checking it, so a new Kind needs its own case here.
com::Merrowin::Core::State* StepFor(const Table::Ingredient& ingredient, GameObject* holder) {
    switch (ingredient.kind) {
        case Table::Kind::Fruit:
            return AddStep<JFruit>(holder, ingredient.name);
        case Table::Kind::Ice:
            return AddStep<JIce>(holder, ingredient.name);
        case Table::Kind::Milk:
            return AddStep<JMilk>(holder, ingredient.name);
        case Table::Kind::Sugar:
            return AddStep<JSugar>(holder, ingredient.name);
    }
    return nullptr;
}

// Builds the blender and returns it, handing back two more objects through the pointers: the
// mouth, where ingredients are dropped, and the mix, which the creation phase keeps. Both pointers
// must be valid, as they are written without a check.
JBlender* BuildBlender(engine::Transform* parent, const Table::Layout& layout, GameObject** mouth,
                       engine::Image** mix) {
    GameObject* root = SceneKit::Object("Blender", parent, {0.5f, 0.5f}, layout.blender, {kJar.x + 80, kJar.y + 200});
    auto* blender = root->AddComponent<JBlender>();
    // The body groups the jar, the mix, the base and the closed lid. The open lid, the mouth and
    // the button hang on the root instead, so moving the body leaves them in place.
    GameObject* body =
        SceneKit::Object("Body", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {kJar.x + 80, kJar.y + 200});
    engine::Image* jar = Jar("Jar", body->GetTransform(), {0, 40}, nullptr);
    const Vector2 mixSize{kJar.x - 36, kJar.y - 50};
    *mix = Picture("Mix", jar->GetTransform(), JuicerArt::Rect("Mix", mixSize, Color::White(), 20),
                   {0, -kJar.y / 2 + 18}, mixSize);
    // With the pivot at the bottom centre, the mix grows upwards when its height is scaled. Its
    // place, -135 + 18 = -117, then stands for its lower edge, 18 above the jar's bottom.
    engine::RectTransform::Of((*mix)->GetGameObject())->SetPivot({0.5f, 0});
    Picture("Base", body->GetTransform(), JuicerArt::Rect("Base", {kJar.x + 40, 110}, kBlenderBase, 28), {0, -140},
            {kJar.x + 40, 110});
    GameObject* open = Picture("OpenHandle", root->GetTransform(), JuicerArt::Rect("Lid", {kJar.x + 20, 40}, kLid, 18),
                               {-70, 230}, {kJar.x + 20, 40})
                           ->GetGameObject();
    // Two lids stand for the two states: this one, tilted and off to the side, shows at the start,
    // while the closed one on the body is hidden.
    open->GetTransform()->SetLocalEulerAngles({0, 0, 28});
    GameObject* closed = Picture("CloseHandle", body->GetTransform(),
                                 JuicerArt::Rect("Lid", {kJar.x + 20, 40}, kLid, 18), {0, 190}, {kJar.x + 20, 40})
                             ->GetGameObject();
    closed->SetActive(false);
    *mouth = SceneKit::Object("BlenderMouth", root->GetTransform(), {0.5f, 0.5f}, {0, 60}, {10, 10});
    blender->OnBtn = JuicerArt::Disc("Go", kButton, kGo, Color::White(), 10);
    blender->OffBtn = JuicerArt::Disc("Stop", kButton, kStop, Color::White(), 10);
    // The layout gives both places relative to the phase's root, but the button is a child of the
    // blender, so the blender's own place is taken off.
    const Vector2 buttonAt = layout.startButton - layout.blender;
    engine::Image* button =
        Picture("StartButton", root->GetTransform(), blender->OnBtn, buttonAt, {kButton, kButton}, true);
    Emoji("Icon", button->GetTransform(), "\xE2\x9A\xA1", {0, 0}, kButton * 0.55f);
    auto* press = button->GetGameObject()->AddComponent<engine::Button>();
    // The button can't be pressed at first; it has to be enabled through StartBtn before a click
    // reaches OnClickBtn.
    press->SetInteractable(false);
    press->OnClick().Add([self = engine::Ref<JBlender>(blender)] {
        if (self) self->OnClickBtn(true);
    });
    blender->StartBtn = press;
    blender->OpenHandle = open;
    blender->CloseHandle = closed;
    blender->body = body;
    blender->startVoice = AudioController::VoiceOr("JuicerStart", InstrumentSounds::Chime("Juicer/Start"));
    blender->stopVoice = AudioController::VoiceOr("JuicerStop", InstrumentSounds::Chime("Juicer/Stop"));
    engine::ShapedNoise::Shape whirr;
    whirr.seconds = 1.2;
    whirr.fromHz = 500;
    whirr.toHz = 700;
    whirr.q = 2.5;
    whirr.attack = 0.5;
    whirr.decay = 1.0;
    whirr.wobbleHz = 9;
    whirr.peak = 0.35f;
    // The 1.2 second whirr loops, so it lasts as long as the blending does, and it stays silent
    // until it is started.
    auto* sound = root->AddComponent<engine::AudioSource>();
    sound->SetPlayOnAwake(false);
    sound->SetLoop(true);
    sound->SetClip(engine::ShapedNoise::Make("Juicer/Blend", whirr));
    return blender;
}

// The shelf the ingredients wait on, behind them.
void Shelf(engine::Transform* station, const Table::Layout& layout) {
    // Rounds up to the rows needed for four ingredients: two columns give (4 + 1) / 2 = 2 rows,
    // three also give 2, and four give 1. A juice with more than four would run past the shelf.
    const int rows = (4 + layout.shelfColumns - 1) / layout.shelfColumns;
    // Distance between the first and last ingredient centres. The steps carry a sign for their
    // direction, hence the absolute values.
    const Vector2 span{std::abs(layout.shelfStep.x) * static_cast<float>(layout.shelfColumns - 1),
                       std::abs(layout.shelfStep.y) * static_cast<float>(rows - 1)};
    // The extra 200 leaves 100 around the outermost centres; as an ingredient reaches 60 from its
    // centre, a rim of 40 stays free.
    const Vector2 shelfSize = span + Vector2{200, 200};
    // layout.shelf is the centre of the first ingredient, at the top left, so the shelf's middle
    // lies half the span to the right and down. This relies on columns running right and rows
    // running down.
    const Vector2 shelfAt = layout.shelf + Vector2{span.x / 2, -span.y / 2};
    Picture("Shelf", station, JuicerArt::Rect("Shelf", shelfSize, {1, 1, 1, 0.7f}, 36, JuicerArt::Darker(kCounter), 6),
            shelfAt, shelfSize);
}

// A juice's station: its ingredients on the shelf, and the full jar and the glass the blending ends in.
GameObject* BuildStation(int id, engine::Transform* parent, const Table::Layout& layout, GameObject* mouth,
                         TutorialFlow& tutorial) {
    const Table::Juice& juice = Table::kJuices[static_cast<std::size_t>(id)];
    GameObject* station = SceneKit::Object(juice.name, parent, {0.5f, 0.5f}, {0, 0}, layout.reference);
    auto* ice = station->AddComponent<engine::AudioSource>();
    ice->SetPlayOnAwake(false);
    ice->SetClip(InstrumentSounds::Pop("Juicer/Ice"));
    Shelf(station->GetTransform(), layout);
    // The tutorial flow gets the juice's id, the mouth as the place to drag to, and below, the
    // ingredients in table order.
    tutorial.itemId = id;
    tutorial.selectionItem = mouth->GetTransform();
    for (int i = 0; i < juice.count; ++i) {
        const Table::Ingredient& ingredient = juice.ingredients[static_cast<std::size_t>(i)];
        // Fills the shelf row by row: with two columns, ingredient 3 goes to column 1 of row 1.
        const Vector2 at = layout.shelf + Vector2{layout.shelfStep.x * static_cast<float>(i % layout.shelfColumns),
                                                  layout.shelfStep.y * static_cast<float>(i / layout.shelfColumns)};
        engine::Image* item = Emoji(ingredient.name, station->GetTransform(), ingredient.emoji, at, kIngredient, true);
        item->GetGameObject()->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        auto* handler = item->GetGameObject()->AddComponent<JuiceItemDragHandler>();
        // The stations share the blender's one mouth as their only snap position, which is why the
        // blender is built before them.
        handler->snapPositions = {mouth};
        tutorial.ingredients.push_back(item->GetGameObject());
    }
    // The full jar sits exactly where the blender's own jar does, since that one is also 40 above
    // the blender's centre, so showing it in place of the blender causes no jump.
    GameObject* jar =
        Jar("Jar", station->GetTransform(), layout.blender + Vector2{0, 40}, &juice.colour)->GetGameObject();
    jar->SetActive(false);
    GameObject* glass = Glass("ResultGlass", station->GetTransform(), juice, layout.pouredGlass);
    glass->SetActive(false);
    // Stations lie on top of one another at the centre, so they start hidden and the chosen one
    // has to be switched on.
    station->SetActive(false);
    return station;
}

// Builds the making phase: the counter, the blender, a station per juice and the chain of steps
// for each. It also fills the tutorial's flows, so the tutorial must exist before this is called.
JuicerCreationPhase* BuildCreation(engine::Transform* canvas, const Table::Layout& layout,
                                   JuicerTutorialManager* tutorial) {
    GameObject* root = SceneKit::InactiveRoot("CreationPhase", canvas);
    auto* phase = root->AddComponent<JuicerCreationPhase>();
    // The counter is wider than the reference by 20 on either side, and its lower 30 units lie
    // below the bottom edge, so no gap shows there; 150 of its 180 units stay in view.
    Picture("Counter", root->GetTransform(), JuicerArt::Rect("Counter", {layout.reference.x + 40, 180}, kCounter, 0),
            {0, -layout.reference.y / 2 + 60}, {layout.reference.x + 40, 180});
    GameObject* mouth = nullptr;
    engine::Image* mix = nullptr;
    JBlender* blender = BuildBlender(root->GetTransform(), layout, &mouth, &mix);
    phase->mix = mix;
    auto* flows = root->AddComponent<com::Merrowin::Core::Example::CreationStateController>();
    for (int id = 0; id < static_cast<int>(Table::kJuices.size()); ++id) {
        TutorialFlow flow;
        // BuildStation fills flow through the reference, so it has to run before the flow is
        // copied into the tutorial's list.
        phase->juicerPlaceholder.push_back(BuildStation(id, root->GetTransform(), layout, mouth, flow));
        tutorial->tutorialFlow.push_back(flow);
        const Table::Juice& juice = Table::kJuices[static_cast<std::size_t>(id)];
        com::Merrowin::Core::StateMachine::GameFlow entry;
        entry.items = {id, juice.name};
        GameObject* steps = GameObject::Create(std::string(juice.name) + "Steps", root->GetTransform());
        for (int i = 0; i < juice.count; ++i) {
            com::Merrowin::Core::State* step = StepFor(juice.ingredients[static_cast<std::size_t>(i)], steps);
            // Marks the end of the chain: with four ingredients, the step at i = 3 is the last
            // one. A juice without ingredients would have no last step.
            step->isLastState = i + 1 == juice.count;
            entry.states.push_back(step);
        }
        flows->gameFlow.push_back(entry);
    }
    phase->creationStateController = flows;
    phase->Blender = blender;
    phase->ShakeObject = root;
    // Added last, so that it draws over the blender and the stations; it stays inactive until it
    // is switched on.
    phase->confettiEffect = JuicerEffects::Confetti(root->GetTransform(), layout.reference.x);
    return phase;
}

// The garnish's dance: a hop and a wiggle, one state per clip name.
std::shared_ptr<engine::AnimatorController> Dances() {
    auto dances = std::make_shared<engine::AnimatorController>();
    // A state without a clip, in which a spot keeps its normal pose.
    dances->states.push_back({"Idle"});
    for (const Table::Garnish& garnish : Table::kGarnishes) {
        // The state bears the same name that the drag handler passes to changefruit, so both
        // follow the garnish table. The clip lasts 0.6 seconds and ends at scale 1 and angle 0,
        // which leaves the spot as it was before the dance.
        dances->states.push_back(
            {garnish.animation,
             std::make_shared<engine::AnimationClip>(
                 garnish.animation,
                 std::vector<engine::AnimationTrack>{
                     engine::AnimationTrack::Scale("", {{0, {1, 1, 1}},
                                                        {0.15, {1.25f, 1.25f, 1}},
                                                        {0.3, {0.95f, 0.95f, 1}},
                                                        {0.45, {1.1f, 1.1f, 1}},
                                                        {0.6, {1, 1, 1}}}),
                     engine::AnimationTrack::Rotation("", {{0, 0}, {0.15, -12}, {0.3, 10}, {0.45, -6}, {0.6, 0}})})});
    }
    return dances;
}

// The four glasses, each with its fruit and its decoration spot.
void BuildGlasses(GameObject* root, JuicerGameController* controller, const Table::Layout& layout) {
    // One set of states is shared by the spots of all glasses, since it depends on the garnishes
    // and not on the juice.
    const auto dances = Dances();
    for (int id = 0; id < static_cast<int>(Table::kJuices.size()); ++id) {
        const Table::Juice& juice = Table::kJuices[static_cast<std::size_t>(id)];
        GameObject* glass = Glass(std::string(juice.name) + "Glass", root->GetTransform(), juice, layout.glass);
        SceneKit::Place(glass, layout.glass, kGlass);
        // The name is the garnish's category. BuildDecoration collects the spots by it, the drop
        // compares it with the carried item's option, and the dance finds its object through it,
        // so these must stay the same.
        struct Spot {
            const char* name;
            Vector2 at;
        };
        for (const Spot& spot : {Spot{Table::kFruits, {-62, 112}}, Spot{Table::kJuiceDecor, {62, 140}}}) {
            engine::Image* target =
                Picture(spot.name, glass->GetTransform(),
                        JuicerArt::Disc("Spot", 96, {1, 1, 1, 0.35f}, {1, 1, 1, 0.95f}, 6), spot.at, {96, 96});
            target->GetGameObject()->AddComponent<JuicerPlaceholder>();
            auto* animator = target->GetGameObject()->AddComponent<engine::Animator>();
            animator->SetController(dances);
            target->GetGameObject()->AddComponent<changefruit>();
        }
        // The glasses share one place, so they start hidden. Their order in placeholders is the
        // juice id, which the result phase uses to choose the glass it copies.
        glass->SetActive(false);
        controller->placeholders.push_back(glass);
    }
}

// Builds the dressing phase: the glasses with their spots, the tray, and a draggable tile per
// garnish. The glasses are stored on the controller, because the result phase needs them later.
JuicerDecorationPhase* BuildDecoration(engine::Transform* canvas, const Table::Layout& layout,
                                       JuicerGameController* controller) {
    GameObject* root = SceneKit::InactiveRoot("DecorationPhase", canvas);
    auto* phase = root->AddComponent<JuicerDecorationPhase>();
    Picture("Counter", root->GetTransform(), JuicerArt::Rect("Counter", {layout.reference.x + 40, 180}, kCounter, 0),
            {0, -layout.reference.y / 2 + 60}, {layout.reference.x + 40, 180});
    // Has to come before the loop below, which reads the glasses from the controller, and before
    // the tray, so that a garnish dragged over the glass draws above it.
    BuildGlasses(root, controller, layout);
    for (const auto& glass : controller->placeholders) {
        std::vector<engine::Ref<GameObject>> spots;
        for (engine::Transform* child : glass->GetTransform()->Children()) {
            const std::string& name = child->GetGameObject()->Name();
            // Picks the two drop spots out of the glass's children and passes over the straw, the
            // cup and the juice.
            if (name == Table::kFruits || name == Table::kJuiceDecor) spots.push_back(child->GetGameObject());
        }
        phase->glassTargets.push_back(spots);
    }
    // Room for two rows: one row step plus 170, which leaves 29 above and below the tiles of 112.
    // The tray's centre is moved by 210 and half a row step because layout.tray is the first
    // tile's centre.
    const Vector2 traySize{600, std::abs(layout.trayRowStep.y) + 170};
    Picture("Tray", root->GetTransform(),
            JuicerArt::Rect("Tray", traySize, {1, 1, 1, 0.75f}, 36, JuicerArt::Darker(kCounter), 6),
            layout.tray + Vector2{210, layout.trayRowStep.y / 2}, traySize);
    for (int i = 0; i < static_cast<int>(Table::kGarnishes.size()); ++i) {
        const Table::Garnish& garnish = Table::kGarnishes[static_cast<std::size_t>(i)];
        // Four tiles to a row: garnish 5 goes to column 1 of row 1.
        const Vector2 at =
            layout.tray + layout.trayStep * static_cast<float>(i % 4) + layout.trayRowStep * static_cast<float>(i / 4);
        engine::Image* tile = Emoji(garnish.name, root->GetTransform(), garnish.emoji, at, kTile, true);
        // Keyed by the same name as the tile, because the drop looks the picture up by the carried
        // object's name. At 96 it matches the size of the spot it fills.
        phase->placedSprites[garnish.name] = engine::ArtKit::Current().Emoji(garnish.emoji, 96);
        GameObject* object = tile->GetGameObject();
        object->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        auto* item = object->AddComponent<com::Merrowin::BakeryArrangement::DraggableItem>();
        // The category goes into optionName and the garnish's own name into itemName; the drop
        // handler chooses its target by the first.
        item->optionName = garnish.category;
        item->itemName = garnish.name;
        item->m_sprite = tile;
        phase->trayHandlers.push_back(object->AddComponent<JuicerMenuItemDragHandler>());
    }
    phase->ShakeObject = root;
    return phase;
}

JuicerResultPhase* BuildResult(const SceneStage& stage, const Table::Layout& layout, engine::Canvas* overlay) {
    GameObject* root = SceneKit::InactiveRoot("ResultPhase", stage.canvas);
    auto* result = root->AddComponent<JuicerResultPhase>();
    // The glass gets a canvas of its own under the stage root, because it is sorted apart from the
    // main canvas. It can stay active: it holds nothing visible until the result phase puts its
    // copy under ItemPos.
    GameObject* glassCanvas = SceneKit::OverlayRoot("ResultCanvas", stage.root->GetTransform());
    glassCanvas->GetComponent<engine::Canvas>()->SetSortingOrder(kResultSortingOrder);
    auto* scaler = glassCanvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The same reference size as the layout, so that layout.resultGlass is measured in the
    // layout's units here too.
    scaler->SetReferenceResolution(layout.reference);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    glassCanvas->SetActive(true);
    GameObject* at = SceneKit::Object("ItemPos", glassCanvas->GetTransform(), {0.5f, 0.5f}, layout.resultGlass, kGlass);
    result->itemPos = at->GetTransform();
    // May be null if the overlay has no root; the result phase checks it before changing the
    // sorting order.
    result->commonCanvas = overlay;
    return result;
}

}  // namespace

void JuicerScene::Build() {
    const auto* screen = engine::Screen::Current();
    // Portrait needs a screen taller than wide; a square one, or no screen at all, gets the
    // landscape layout. It is decided once, so a later rotation doesn't rebuild the scene.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Table::Layout& layout = portrait ? Table::kPortrait : Table::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    const SceneStage stage = SceneStage::Build(kName, kKitchen, options);
    engine::Transform* canvas = stage.canvas;

    // The controller's Start finds this object by its name, so the two must agree.
    GameObject* seams = GameObject::Create("GameManager", stage.root->GetTransform());
    SceneSystems::Place(stage.root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(stage.root->GetTransform(), seams);
    // Controller and tutorial come before the phases, because BuildDecoration and BuildCreation
    // write into their lists.
    auto* controller = seams->AddComponent<JuicerGameController>();
    auto* tutorial = seams->AddComponent<JuicerTutorialManager>();

    GameObject* pickerRoot = SceneKit::InactiveRoot("SelectionPhase", canvas);
    auto* picker = pickerRoot->AddComponent<JuicerSelectionPhase>();
    BuildPicker(picker, portrait);
    JuicerCreationPhase* creation = BuildCreation(canvas, layout, tutorial);
    JuicerDecorationPhase* decoration = BuildDecoration(canvas, layout, controller);
    JuicerResultPhase* result =
        BuildResult(stage, layout, overlay.root ? overlay.root->GetComponent<engine::Canvas>() : nullptr);

    // The holder is inactive too, so the templates stay out of sight here; a celebration copies
    // one into the glass and switches the copy on.
    GameObject* effects = GameObject::Create("Effects", canvas);
    effects->SetActive(false);
    for (GameObject* effect : JuicerEffects::Templates(effects->GetTransform())) controller->Effects.push_back(effect);
    controller->shakeObj = pickerRoot;
    // The order of play: picking, making, decorating, result. The casts give the list a single
    // element type, and each phase gets its controller before it is registered.
    for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(creation), static_cast<Phase*>(decoration),
                         static_cast<Phase*>(result)}) {
        phase->Init(controller);
        controller->phases.push_back(phase);
    }
    GameHUDBuilder::AddTutorial(tutorial, overlay);

    // Switched on last, so that components waking with the stage find their references and lists
    // already filled.
    stage.root->SetActive(true);
}
