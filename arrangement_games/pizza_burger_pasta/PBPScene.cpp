/*
 * Builds the whole cook scene in code: picker, counter with the three dishes, menu, result
 * display, game systems and tutorial. Build picks a layout from the screen's shape, creates the
 * phases, then fills the cook's lists, the inventory loader and the sub-menu's drop targets in one
 * loop over the dishes. Those parallel lists share the dish index, which is also the item id sent
 * by the picker, so their order must not drift apart. The menu needs the filled loader, the
 * tutorial needs the menu, and the root is switched on once the wiring is done.
 */
#include "arrangement_games/pizza_burger_pasta/PBPScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "arrangement_games/pizza_burger_pasta/PBPArt.h"
#include "arrangement_games/pizza_burger_pasta/PBPDecorationPhase.h"
#include "arrangement_games/pizza_burger_pasta/PBPDishes.h"
#include "arrangement_games/pizza_burger_pasta/PBPGameController.h"
#include "arrangement_games/pizza_burger_pasta/PBPMenu.h"
#include "arrangement_games/pizza_burger_pasta/PBPMenuController.h"
#include "arrangement_games/pizza_burger_pasta/PBPResultPhase.h"
#include "arrangement_games/pizza_burger_pasta/PBPSelectionPhase.h"
#include "arrangement_games/pizza_burger_pasta/PBPTable.h"
#include "arrangement_games/pizza_burger_pasta/PBPTutorialController.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "ui/particles/ParticleController.h"
#include "ui/particles/ParticlesHolderTemplate.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using com::Merrowin::Core::Phase;
using engine::Color;
using engine::Vector2;
using Table = PBPTable;

constexpr Color kKitchen{1.0f, 0.93f, 0.82f, 1};
constexpr Color kCounter{0.62f, 0.80f, 0.92f, 1};
constexpr Color kCard{1, 1, 1, 1};
constexpr Color kCardRim{0.95f, 0.50f, 0.25f, 1};
constexpr int kResultSortingOrder = 110;  // above the result popup, so the dish shows beside it
// The celebration's own scale: the hit multiplies it.
constexpr float kEffectBaseScale = 20.0f;

// A dish's card on the picker: its picture and the reward badge.
engine::GameObject* DishCard(int dish, engine::Transform* parent, Vector2 at, float size, engine::GameObject** badge) {
    const Table::Dish& data = Table::kDishes[static_cast<std::size_t>(dish)];
    engine::Image* card = SceneKit::Picture(
        data.name, parent, PBPArt::Rect("Card", {size, size}, kCard, size * 0.18f, kCardRim, 10), {0.5f, 0.5f}, at);
    SceneKit::Place(card->GetGameObject(), at, {size, size});
    engine::Image* picture = SceneKit::Picture("Picture", card->GetTransform(), PBPArt::Emoji(data.emoji, size * 0.7f),
                                               {0.5f, 0.5f}, {0, 0});
    // Takes no pointer hits, leaving them to the card underneath, which carries the button.
    picture->SetRaycastTarget(false);
    *badge =
        SceneKit::Picture("RewardAd", card->GetTransform(), PBPArt::Emoji("\xF0\x9F\x8E\xAC", 72), {1, 1}, {-28, -28})
            ->GetGameObject();
    (*badge)->SetActive(false);
    card->GetGameObject()->AddComponent<engine::Button>();
    return card->GetGameObject();
}

// Lays the cards out in a column or a row and gives each its tap handler. The picker gets the
// cards and their hidden reward badges in dish order.
void BuildPicker(PBPSelectionPhase* picker, const Table::Layout& layout) {
    engine::Transform* root = picker->GetTransform();
    SceneKit::Picture("Chef", root, PBPArt::Emoji("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3", 150), {0.5f, 0.5f},
                      layout.pickerColumn ? Vector2{0, 520} : Vector2{0, 250})
        ->SetRaycastTarget(false);
    for (int dish = 0; dish < static_cast<int>(Table::kDishes.size()); ++dish) {
        // The step is the card size plus a gap. With 300-unit cards a row steps by 360 and puts
        // the cards at x -360, 0 and 360; a column steps by 340 and puts them at y 260, -80 and
        // -420. The row is centred by the `dish - 1`, which holds for three dishes.
        const float step = layout.pickerButton + (layout.pickerColumn ? 40 : 60);
        const Vector2 at = layout.pickerColumn ? Vector2{0, 260 - step * static_cast<float>(dish)}
                                               : Vector2{step * static_cast<float>(dish - 1), -60};
        engine::GameObject* badge = nullptr;
        engine::GameObject* card = DishCard(dish, root, at, layout.pickerButton, &badge);
        // The picker is held by a Ref, so a tap after it is gone does nothing. The dish index is
        // captured by value, so each card reports its own.
        card->GetComponent<engine::Button>()->OnClick().Add([phase = engine::Ref<PBPSelectionPhase>(picker), dish] {
            if (phase) phase->OnItemSelected(dish);
        });
        picker->SubMenuButtons.push_back(card);
        picker->RewardAdIcons.push_back(badge);
    }
}

// Prepares the result phase and a separate canvas for the served dish. The phase's root lies under
// the stage canvas, while the anchor lies on the other one, so the dish can be sorted apart from
// the rest.
PBPResultPhase* BuildResult(const SceneStage& stage, const Table::Layout& layout) {
    engine::GameObject* resultRoot = SceneKit::InactiveRoot("Result Phase", stage.canvas);
    auto* result = resultRoot->AddComponent<PBPResultPhase>();
    // The served dish, on a canvas above the popup.
    engine::GameObject* dishCanvas = SceneKit::OverlayRoot("ResultCanvas", stage.root->GetTransform());
    dishCanvas->GetComponent<engine::Canvas>()->SetSortingOrder(kResultSortingOrder);
    auto* scaler = dishCanvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Uses the same reference size as the stage, so that layout.resultAt is measured in the same
    // canvas units as the other positions.
    scaler->SetReferenceResolution(layout.reference);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // Can stay on during play: this canvas holds nothing but the anchor until the result phase
    // puts its copy there.
    dishCanvas->SetActive(true);
    // One local unit of the anchor is a dish unit, as on the counter.
    engine::GameObject* anchor =
        SceneKit::Object("ItemPos", dishCanvas->GetTransform(), {0.5f, 0.5f}, layout.resultAt, {4, 4});
    anchor->GetTransform()->SetLocalScale({layout.resultUnit, layout.resultUnit, 1});
    result->itemPos = anchor->GetTransform();
    return result;
}

}  // namespace

void PBPScene::Build() {
    const auto* screen = engine::Screen::Current();
    // A square screen, or no screen at all, gets the landscape layout.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Table::Layout& layout = portrait ? Table::kPortrait : Table::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    const SceneStage stage = SceneStage::Build(kName, kKitchen, options);
    engine::Transform* canvas = stage.canvas;

    engine::GameObject* pickerRoot = SceneKit::InactiveRoot("Selection Phase", canvas);
    auto* picker = pickerRoot->AddComponent<PBPSelectionPhase>();
    BuildPicker(picker, layout);

    engine::GameObject* decorationRoot = SceneKit::InactiveRoot("Decoration Phase", canvas);
    auto* decoration = decorationRoot->AddComponent<PBPDecorationPhase>();
    // The counter the dish stands on, carried to the screen's edges.
    const float counterTop = layout.dishCentre.y - 150 * layout.dishScale;
    // The panel is two reference heights tall, so its centre lies one reference height below the
    // wanted top edge. With a reference height of 1000 and counterTop at -150, the centre is at
    // -1150 and the top edge is back at -150. Changing the height factor means changing this
    // offset too.
    const Vector2 counterAt{0, counterTop - layout.reference.y};
    engine::Image* counter = SceneKit::Picture("Counter", decorationRoot->GetTransform(),
                                               PBPArt::Rect("Counter", {8, 8}, kCounter, 0), {0.5f, 0.5f}, counterAt);
    SceneKit::Place(counter->GetGameObject(), counterAt, {layout.reference.x * 3, layout.reference.y * 2});
    counter->SetRaycastTarget(false);
    engine::GameObject* frame =
        SceneKit::Object("DishFrame", decorationRoot->GetTransform(), {0.5f, 0.5f}, layout.dishCentre, {4, 4});
    // One world unit of a dish becomes 100 canvas units times the layout's scale, so a dishScale
    // of 1.2 gives 120. The dishes hang under this frame and inherit the factor.
    const float unit = 100.0f * layout.dishScale;
    frame->GetTransform()->SetLocalScale({unit, unit, 1});
    engine::GameObject* inventoryObject = engine::GameObject::Create("Inventory", decorationRoot->GetTransform());
    // Created before the loop, which fills its two inventory lists, and handed to the menu
    // afterwards.
    auto* loader = inventoryObject->AddComponent<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced>();

    engine::GameObject* systems = engine::GameObject::Create("GameSystems", stage.root->GetTransform());
    SceneSystems::Place(stage.root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    systems->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(stage.root->GetTransform(), systems);
    auto* cook = systems->AddComponent<PBPGameController>();

    std::vector<com::Merrowin::BakeryArrangement::ItemPlaceHolder> targets;
    for (int dish = 0; dish < static_cast<int>(Table::kDishes.size()); ++dish) {
        PBPDishes::Dish built = PBPDishes::Build(dish, frame->GetTransform());
        // All dishes share the same spot in the frame, so each starts hidden.
        built.root->SetActive(false);
        // The position in this list is the item id: 0 pizza, 1 burger, 2 pasta, as in the
        // controller's constants. The two inventory lists below follow the same order.
        cook->placeholders.push_back(built.root);
        // The result shows a copy of the dish as the child made it.
        cook->placeholdersAnim.push_back(built.root);
        loader->inventoryMappers.push_back(built.menu);
        loader->inventoryMapperPlacedList.push_back(built.placed);
        targets.push_back({Table::kDishes[static_cast<std::size_t>(dish)].name, built.targets});
        // The burger's steam is not stored here; the controller takes it from the dish's
        // BurgerAnim when the burger assembles itself.
        if (dish == 0) cook->PizzaSmokeEffect = built.smoke;
        if (dish == 2) cook->PastaSmokeEffect = built.smoke;
    }
    const PBPMenu::Built menu = PBPMenu::Build(decorationRoot->GetTransform(), layout, loader);
    // Gives the sub-menu the layers of each dish under that dish's name; it has to wait until the
    // menu exists.
    menu.subMenu->placeHolders = targets;

    PBPResultPhase* result = BuildResult(stage, layout);
    // This is the menu's canvas, not the result canvas: the result phase changes its sorting order
    // and sets it back at the end.
    result->commonCanvas = menu.canvas;

    // The drop handler finds the placed pictures through this link; without it a hit would still
    // burst but leave the layer unchanged.
    cook->inventoryLoader = loader;
    // The frame is shaken, not a single dish, so a miss moves whichever dish is showing.
    cook->shakeObj = frame;
    // Two effects are registered, so successive hits alternate between them.
    for (const char* tag : {ParticleController::ON_MATCH_SUCCESS, ParticleController::ON_DRAG}) {
        auto effect = ParticlesHolderTemplate::CanvasEffect(tag);
        // The template's builder runs later, at each hit, so it keeps its own copy of `effect`. It
        // sets the base scale on the new burst, and the drop handler then multiplies it; an effect
        // that yields nothing is passed on as null.
        cook->Effects.push_back(
            std::make_shared<const engine::Template>(std::string("PBP/") + tag, [effect](engine::Transform* parent) {
                engine::GameObject* burst = effect->Instantiate(parent, false);
                if (burst) burst->GetTransform()->SetLocalScale({kEffectBaseScale, kEffectBaseScale, 1});
                return burst;
            }));
    }
    // Listed in the order of play: choosing, garnishing, result. Each phase is given the cook
    // before it joins the list.
    for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(decoration), static_cast<Phase*>(result)}) {
        phase->Init(cook);
        cook->phases.push_back(phase);
    }
    auto* tutorial = systems->AddComponent<PBPTutorialController>();
    // The hint runs from the ingredient panel to the dish frame, the same path the child drags
    // along.
    tutorial->fromPos = menu.subMenu->GetTransform();
    tutorial->toPos = frame->GetTransform();
    GameHUDBuilder::AddTutorial(tutorial, overlay);

    // Left to the end so that the scene goes live with its phases, menu and tutorial already
    // connected.
    stage.root->SetActive(true);
}
