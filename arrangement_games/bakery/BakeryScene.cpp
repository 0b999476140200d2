/*
 * Assembles the bakery scene in one pass: it picks a layout from the screen's shape, builds the
 * stage, then the picker, making, decoration and result phases, and last the controller and
 * tutorial that tie them together. The bake index is the thread through it, since the lists handed
 * to the phases, the loader and the tutorial are filled in kBakes order and entry i means the same
 * bake in each. The decorated group of a bake is shared by the decoration and result phases. The
 * helpers return objects that are still hidden, and the stage root is switched on after the wiring
 * is finished.
 */
#include "arrangement_games/bakery/BakeryScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "activity_framework/inventory/InventoryMapper.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "activity_framework/state_machine/CreationStateController.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "arrangement_games/bakery/BakeryArt.h"
#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/BakeryKitchen.h"
#include "arrangement_games/bakery/BakeryMenu.h"
#include "arrangement_games/bakery/BakeryMenuController.h"
#include "arrangement_games/bakery/BakerySelectionPhase.h"
#include "arrangement_games/bakery/BakeryTable.h"
#include "arrangement_games/bakery/CookiesAnimations.h"
#include "arrangement_games/bakery/CreationPhase.h"
#include "arrangement_games/bakery/CupCakeAnimations.h"
#include "arrangement_games/bakery/DecorationPhase.h"
#include "arrangement_games/bakery/GameOverPhase.h"
#include "arrangement_games/bakery/TutorialManager.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using com::Merrowin::Core::Phase;
using engine::Color;
using engine::Vector2;
using Table = BakeryTable;

constexpr Color kWall{1.0f, 0.90f, 0.80f, 1};
constexpr Color kCounter{0.80f, 0.58f, 0.40f, 1};
constexpr Color kCounterRim{0.58f, 0.38f, 0.24f, 1};
constexpr Color kCardFill{1.0f, 0.97f, 0.92f, 1};
constexpr Color kCardRim{0.92f, 0.45f, 0.62f, 1};
constexpr int kResultSortingOrder = 110;  // above the result popup, so the bake shows beside it

// A burst of little pictures that copies of play where something lands.
engine::GameObject* Burst(const std::string& name, engine::Transform* parent, const char* emoji, Color tint) {
    engine::GameObject* object = engine::RectTransform::CreateObject(name, parent);
    engine::ParticleSettings s;
    s.duration = 1.0;
    s.looping = false;
    s.playOnAwake = true;
    // With no steady rate, the particles come from the single burst of 10 at time 0.
    s.rateOverTime = 0;
    s.bursts = {{.time = 0.0, .count = 10}};
    s.startLifetime = {0.6f, 1.0f};
    s.startSpeed = {160, 320};
    s.startSize = {36, 60};
    s.startRotation = {-40, 40};
    s.shape.kind = engine::EmitterShapeKind::Circle;
    // The tint holds for the first 70% of a particle's life and then fades through alpha alone, so
    // a particle living 1 second fades over its last 0.3 seconds.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, tint}, {0.7f, tint}, {1.0f, Color(tint.r, tint.g, tint.b, 0)}};
    s.sprite = engine::ArtKit::Current().Emoji(emoji, 64);
    s.sortingOrder = 100;
    object->AddComponent<engine::ParticleSystem>()->settings = s;
    object->AddComponent<CanvasParticles>();
    // The controller scales a copy up by its effect scale.
    object->GetTransform()->SetLocalScale(
        {1 / BakeryGameController::kEffectScale, 1 / BakeryGameController::kEffectScale, 1});
    // This object is the template that gets copied. It stays inactive because playOnAwake would
    // otherwise set it off in the scene itself.
    object->SetActive(false);
    return object;
}

// Makes a looping shower that runs for as long as its object is active, so whoever shows it must
// also hide it. At 40 particles a second living 2 to 3 seconds, about 100 are in the air once it
// has settled.
engine::GameObject* Confetti(engine::Transform* parent) {
    engine::GameObject* object = engine::RectTransform::CreateObject("Confetti", parent);
    SceneKit::Place(object, {0, 380}, {1200, 10});
    engine::ParticleSettings s;
    s.duration = 3.0;
    s.looping = true;
    s.playOnAwake = true;
    s.rateOverTime = 40;
    s.startLifetime = {2.0f, 3.0f};
    s.startSpeed = {60, 160};
    s.startSize = {28, 44};
    s.startRotation = {-90, 90};
    s.gravity = {0, -300};
    s.shape.kind = engine::EmitterShapeKind::Box;
    s.shape.boxSize = {1200, 10};
    s.shape.rotation = 180;
    s.shape.angle = 20;
    s.sprite = engine::ArtKit::Current().Emoji("\xF0\x9F\x8E\x8A", 64);
    s.sortingOrder = 100;
    object->AddComponent<engine::ParticleSystem>()->settings = s;
    object->AddComponent<CanvasParticles>();
    object->SetActive(false);
    return object;
}

void BuildKitchenBackdrop(engine::Transform* canvas, const Table::Layout& layout, bool portrait) {
    // The counter is 200 wider than the reference, so it runs 100 past each side, and it is sunk
    // 40 below the bottom edge to keep the lower rim out of view. Its top lands at -160 in both
    // layouts: landscape centres it at -360 + 120 - 40 = -280 with half height 120, portrait at
    // -640 + 260 - 40 = -420 with half height 260.
    const Vector2 counter{layout.reference.x + 200, portrait ? 520.0f : 240.0f};
    BakeryArt::Picture("Counter", canvas, BakeryArt::Shape("Counter", counter, kCounter, 30, kCounterRim, 10),
                       {0, -layout.reference.y / 2 + counter.y / 2 - 40}, counter);
}

// Lays out one card per bake and registers it with the picker. The picker must already exist as a
// component, since the cards are parented to its transform and report their clicks to it.
void BuildPicker(com::Merrowin::Bakery::BakerySelectionPhase* picker, const Table::Layout& layout) {
    engine::Transform* root = picker->GetTransform();
    BakeryArt::Emoji("Chef", root, "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3", 150,
                     layout.pickerColumn ? Vector2{0, 520} : Vector2{0, 240});
    for (int bake = 0; bake < static_cast<int>(Table::kBakes.size()); ++bake) {
        const Table::Bake& data = Table::kBakes[static_cast<std::size_t>(bake)];
        const float size = layout.pickerButton;
        const float step = size + (layout.pickerColumn ? 40 : 60);
        // Landscape steps by 300 + 60, giving x of -360, 0 and 360; portrait steps by 280 + 40,
        // giving y of 250, -70 and -390. The bake - 1 centres a row of exactly three, so another
        // bake needs a new offset here.
        const Vector2 at = layout.pickerColumn ? Vector2{0, 250 - step * static_cast<float>(bake)}
                                               : Vector2{step * static_cast<float>(bake - 1), -70};
        engine::Image* card = BakeryArt::Picture(
            data.name, root, BakeryArt::Shape("Card", {size, size}, kCardFill, size * 0.16f, kCardRim, 10), at,
            {size, size});
        // The button sits on this image's object, so the image has to take raycasts for presses to
        // reach it.
        card->SetRaycastTarget(true);
        BakeryArt::Emoji("Picture", card->GetTransform(), data.emoji, size * 0.66f, {0, 0});
        engine::GameObject* badge =
            SceneKit::Picture("RewardAd", card->GetTransform(), engine::ArtKit::Current().Emoji("\xF0\x9F\x8E\xAC", 72),
                              {1, 1}, {-28, -28})
                ->GetGameObject();
        badge->SetActive(false);
        // The phase is held as a Ref and tested at click time, so a null one makes the click do
        // nothing. The index is captured by value, so each card keeps its own.
        card->GetGameObject()->AddComponent<engine::Button>()->OnClick().Add(
            [phase = engine::Ref<com::Merrowin::Bakery::BakerySelectionPhase>(picker), bake] {
                if (phase) phase->OnItemSelected(bake);
            });
        // Both lists grow together, one entry per bake. Build later indexes SubMenuButtons by bake
        // for the tutorial, so no card may be skipped or reordered.
        picker->SubMenuButtons.emplace_back(card->GetGameObject());
        picker->RewardAdIcons.emplace_back(badge);
    }
}

// One bake ready to decorate: its picture, a spot per category (named after it, with a dotted ring until
// something lands) and the menu's inventory of the bake's decorations.
struct Decorated {
    engine::GameObject* group = nullptr;
    // One entry per category, in the order of the inventory's menu items.
    std::vector<engine::Ref<engine::GameObject>> spots;
    std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> inventory;
    TutorialManager::MainItemForTutorial hint;
};

// Walks the bake's categories once and adds a spot, a tutorial position and a menu item for each,
// which keeps the three lists aligned by category index.
Decorated BuildDecoratedBake(int bakeIndex, engine::Transform* parent, const Table::Layout& layout) {
    const Table::Bake& bake = Table::kBakes[static_cast<std::size_t>(bakeIndex)];
    Decorated built;
    // Dividing by the result scale here and applying it as the local scale below cancels out on
    // screen: the landscape cupcake is about 223.5 units, times 1.7, which is 380 again. Children
    // are measured in this smaller size, so they must use size and not layout.bakeSize.
    const float size = layout.bakeSize / bake.resultScale;
    built.group =
        SceneKit::Object(std::string(bake.name) + "Decoration", parent, {0.5f, 0.5f}, layout.bake, {size, size});
    built.group->GetTransform()->SetLocalScale({bake.resultScale, bake.resultScale, 1});
    BakeryArt::Emoji("Bake", built.group->GetTransform(), bake.emoji, size, {0, 0});
    built.inventory = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    built.hint.gameId = bakeIndex;
    int menuId = 0;
    for (const Table::Category& category : bake.decorations) {
        // Spot sizes and offsets are fractions of the bake. The landscape cake's cream spot is 380
        // * 0.36 = 136.8 wide and sits 380 * 0.34 = 129.2 above the centre.
        const float spot = size * category.spotSize;
        engine::Image* target =
            BakeryArt::Picture(std::string(category.name) + " Spot", built.group->GetTransform(), nullptr,
                               {category.spot.x * size, category.spot.y * size}, {spot, spot});
        // The spot has no sprite yet, so a clear colour keeps it from showing as a plain square.
        // The ring is a child image with colours of its own.
        target->SetColor(Color::Clear());
        // The spot is square, so a picture of another shape is fitted into it without being
        // stretched.
        target->SetPreserveAspect(true);
        engine::Image* ring = BakeryArt::Picture(
            "Hint", target->GetTransform(),
            BakeryArt::Circle("SpotHint", spot, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0.9f}, 5), {0, 0}, {spot, spot});
        target->GetGameObject()->AddComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()->disableImage = ring;
        built.spots.emplace_back(target->GetGameObject());
        // The id counts up with the menu items pushed below, so it equals the category's position
        // in the menu: 0 to 2 for the cake and the cupcake, 0 and 1 for the cookies.
        built.hint._placementPositions.push_back({menuId++, {target->GetTransform()}});
        com::Merrowin::InventoryMapper::MenuItem item;
        item.name = category.name;
        // The first category starts open and the later ones locked. The test compares addresses,
        // so the loop variable must stay a reference; a copy would never match and would lock the
        // first one too.
        item.isLocked = &category != &bake.decorations.front();
        // The category button borrows the picture of its first option.
        item.image = engine::ArtKit::Current().Emoji(category.options[0].emoji, 128);
        for (const Table::Option& option : category.options) {
            // An option with an empty name goes by its sprite's name. Names need not be unique, as
            // two of the cake's options are called Cake Sticker, so the sprite name is passed to
            // the picture as well to tell them apart.
            const std::string name = *option.name ? option.name : option.sprite;
            item.menuSubItems.push_back({name, engine::ArtKit::Current().Emoji(option.emoji, 160, option.sprite)});
        }
        built.inventory->inventory.menuItems.push_back(std::move(item));
    }
    built.group->SetActive(false);
    return built;
}

// Builds the result phase in two places: the phase itself on the stage canvas, and the plate on an
// overlay canvas under the stage root. Hiding the phase root therefore does not hide the plate,
// which has its own active flag.
com::Merrowin::Core::Example::GameOverPhase* BuildResult(const SceneStage& stage, const Table::Layout& layout,
                                                         bool portrait) {
    engine::GameObject* resultRoot = SceneKit::InactiveRoot("Result Phase", stage.canvas);
    auto* result = resultRoot->AddComponent<com::Merrowin::Core::Example::GameOverPhase>();
    engine::GameObject* canvas = SceneKit::OverlayRoot("ResultCanvas", stage.root->GetTransform());
    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(kResultSortingOrder);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(layout.reference);
    // Expand keeps the whole reference area visible, so the plate stays on screen: in landscape
    // its left edge is at -440 - 150 = -590 of -640, in portrait its top is at 430 + 150 = 580 of
    // 640.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas->SetActive(true);
    // The decorated bake on a plate beside the popup: over its corner in landscape, above it in portrait.
    const Vector2 at = portrait ? Vector2{0, 430} : Vector2{-440, 150};
    const float plate = 300;
    engine::Image* frame =
        BakeryArt::Picture("ResultPlate", canvas->GetTransform(),
                           BakeryArt::Circle("Plate", plate, Color::White(), kCardRim, 10), at, {plate, plate});
    // The bake keeps its decorating size, shrunk onto the plate.
    engine::GameObject* fit = SceneKit::Object("ResultFit", frame->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The bake takes up 85% of the plate, 255 units, in either layout: the factor is 255 / 380,
    // about 0.67, in landscape and 255 / 440, about 0.58, in portrait.
    const float shrink = plate * 0.85f / layout.bakeSize;
    fit->GetTransform()->SetLocalScale({shrink, shrink, 1});
    engine::GameObject* image = SceneKit::Object("ResultImage", fit->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    frame->GetGameObject()->SetActive(false);
    // The phase gets the inner transform, so a bake parented there with its local scale kept
    // inherits the shrink from ResultFit.
    result->resultImage = image->GetTransform();
    return result;
}

}  // namespace

void BakeryScene::Build() {
    const auto* screen = engine::Screen::Current();
    // A square screen, or no current screen, falls to the landscape layout. The choice is made
    // once, so turning the device later does not rearrange the scene.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Table::Layout& layout = portrait ? Table::kPortrait : Table::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    const SceneStage stage = SceneStage::Build(kName, kWall, options);
    engine::Transform* canvas = stage.canvas;
    BuildKitchenBackdrop(canvas, layout, portrait);

    engine::GameObject* pickerRoot = SceneKit::InactiveRoot("Selection Phase", canvas);
    auto* picker = pickerRoot->AddComponent<com::Merrowin::Bakery::BakerySelectionPhase>();
    BuildPicker(picker, layout);

    // The making: one kitchen per bake, the recipe of each, the countdown and the confetti.
    engine::GameObject* makingRoot = SceneKit::InactiveRoot("Creation Phase", canvas);
    auto* making = makingRoot->AddComponent<com::Merrowin::Core::Example::CreationPhase>();
    auto* recipes = makingRoot->AddComponent<com::Merrowin::Core::Example::CreationStateController>();
    // The recipe controller shares the phase's object, so the two become active and inactive
    // together.
    making->creationStateController = recipes;
    // Gathered while the kitchens are built and kept until the tutorial component exists near the
    // end.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> tutorialIngredients;
    for (int bake = 0; bake < static_cast<int>(Table::kBakes.size()); ++bake) {
        BakeryKitchen::Built kitchen = BakeryKitchen::Build(bake, makingRoot->GetTransform(), layout);
        kitchen.root->SetActive(false);
        // The kitchen root, its recipe and its ingredients are stored at the same index, which is
        // the picker's index for the bake. Adding to one list without the others would pair a bake
        // with the wrong recipe.
        making->ingredientArrangements.emplace_back(kitchen.root);
        com::Merrowin::Core::StateMachine::GameFlow flow;
        flow.states = kitchen.recipe;
        recipes->gameFlow.push_back(std::move(flow));
        tutorialIngredients.push_back(kitchen.ingredients);
    }
    engine::Image* clock = BakeryArt::Picture("CountDown", makingRoot->GetTransform(),
                                              BakeryArt::Circle("Clock", 150, Color::White(), kCardRim, 10),
                                              portrait ? Vector2{0, -130} : Vector2{-330, 110}, {150, 150});
    // The text repeats kProfile.countdownFrom as a literal, so change both together to keep them
    // equal.
    SceneKit::StretchedLabel("Number", clock->GetTransform(), "10",
                             SceneKit::LabelStyle{80, Color{0.85f, 0.25f, 0.35f, 1}});
    clock->GetGameObject()->SetActive(false);
    making->confiteeEffect = Confetti(makingRoot->GetTransform());

    // The decorating: the bakes with their spots, the inventory the menu reads, the menu.
    engine::GameObject* decorationRoot = SceneKit::InactiveRoot("Decoration Phase", canvas);
    auto* decoration = decorationRoot->AddComponent<com::Merrowin::BakeryArrangement::DecorationPhase>();
    decoration->_screenshotSize = Table::kProfile.screenshotSize;
    decoration->spacingValue = Table::kProfile.cookieSpacing;
    engine::GameObject* inventoryObject = engine::GameObject::Create("Inventory", decorationRoot->GetTransform());
    // The menu and the game controller are both given this one loader, so they work from the same
    // inventories.
    auto* loader = inventoryObject->AddComponent<com::Merrowin::InventoryMapper::InventoryLoader>();
    std::vector<com::Merrowin::BakeryArrangement::ItemPlaceHolder> targets;
    std::vector<TutorialManager::MainItemForTutorial> hints;
    std::vector<engine::Ref<engine::GameObject>> resultItems;
    for (int bake = 0; bake < static_cast<int>(Table::kBakes.size()); ++bake) {
        Decorated built = BuildDecoratedBake(bake, decorationRoot->GetTransform(), layout);
        decoration->parentPlaceHolder.emplace_back(built.group);
        loader->inventoryMappers.push_back(built.inventory);
        // Pairs the bake's name with its spots, which follow the order of the menu's categories.
        targets.push_back({Table::kBakes[static_cast<std::size_t>(bake)].name, built.spots});
        hints.push_back(built.hint);
        // This is the same object the decoration phase holds and not a copy, so whatever was
        // placed on the bake is still on it in the result.
        resultItems.emplace_back(built.group);
    }
    engine::GameObject* liners = engine::GameObject::Create("Cupckes Liners", decorationRoot->GetTransform());
    liners->AddComponent<CupCakeAnimations>();
    engine::GameObject* topping = engine::GameObject::Create("Topping", decorationRoot->GetTransform());
    topping->AddComponent<CookiesAnimations>();
    // Comes after the loop so that the loader already holds the inventories of the three bakes
    // when the menu is built from it.
    const BakeryMenu::Built menu = BakeryMenu::Build(decorationRoot->GetTransform(), layout, loader);
    // The sub-menu is used without a null check, so BakeryMenu::Build has to return one.
    menu.subMenu->placeHolders = targets;
    decoration->_menuCanvas = menu.canvas;

    com::Merrowin::Core::Example::GameOverPhase* result = BuildResult(stage, layout, portrait);
    result->resultItems = resultItems;

    engine::GameObject* seams = engine::GameObject::Create("GameSystems", stage.root->GetTransform());
    SceneSystems::Place(stage.root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(stage.root->GetTransform(), seams);
    auto* controller = seams->AddComponent<BakeryGameController>();
    controller->decorationInventory = loader;
    controller->countDownTimerText = clock->GetGameObject();
    controller->shakeObj = makingRoot;
    controller->decoPhaseShakeObj = decorationRoot;
    // The effects hang on the scene canvas and not under a phase root, so a phase going inactive
    // does not take them with it.
    controller->effects = {Burst("Sparkles", canvas, "\xE2\x9C\xA8", Color::White()),
                           Burst("Stars", canvas, "\xE2\xAD\x90", Color::White()),
                           Burst("Hearts", canvas, "\xF0\x9F\x92\x96", Color::White())};
    // The list is the order of play: pick, make, decorate, result. Init runs after the
    // controller's own fields are set, so a phase can rely on them there. The casts give the
    // braced list a single element type, which the loop needs.
    for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(making), static_cast<Phase*>(decoration),
                         static_cast<Phase*>(result)}) {
        phase->Init(controller);
        controller->phases.emplace_back(phase);
    }
    auto* tutorial = seams->AddComponent<TutorialManager>();
    // Joins the picker's card and the kitchen's ingredients for each bake, so both the picker and
    // the kitchens must be built by now.
    for (int bake = 0; bake < static_cast<int>(Table::kBakes.size()); ++bake)
        tutorial->tutorialFlow.push_back({bake, picker->SubMenuButtons[static_cast<std::size_t>(bake)],
                                          tutorialIngredients[static_cast<std::size_t>(bake)]});
    tutorial->_items = hints;
    GameHUDBuilder::AddTutorial(tutorial, overlay);
    // Set here and not in BuildResult because the pointer belongs to the overlay, which is built
    // later.
    result->handPointer = overlay.pointer;

    // Must stay last: activating the root earlier could start components before their references
    // are wired.
    stage.root->SetActive(true);
}
