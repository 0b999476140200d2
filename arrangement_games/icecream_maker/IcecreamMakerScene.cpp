/*
 * Builds the whole scene in code: three phase roots, the treats, the menu, the game systems and
 * the tutorial, and switches the stage root on at the end. The screen's shape picks one layout,
 * from which the builders take their positions and sizes. A treat id is an index into the table
 * and into the lists filled here, so a pick, its inventories, its drop targets and its result
 * display belong together by position. The result's shelf is made before the treats because their
 * displays are parented to it, and the menu is built once the loader holds its inventories.
 */
#include "arrangement_games/icecream_maker/IcecreamMakerScene.h"

#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "arrangement_games/icecream_maker/IcecreamArt.h"
#include "arrangement_games/icecream_maker/IcecreamDecorationPhase.h"
#include "arrangement_games/icecream_maker/IcecreamGameController.h"
#include "arrangement_games/icecream_maker/IcecreamGameOverPhase.h"
#include "arrangement_games/icecream_maker/IcecreamMenu.h"
#include "arrangement_games/icecream_maker/IcecreamSelectionPhase.h"
#include "arrangement_games/icecream_maker/IcecreamTable.h"
#include "arrangement_games/icecream_maker/IcecreamTreats.h"
#include "arrangement_games/icecream_maker/IcecreamTutorialManager.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using com::Merrowin::Core::Phase;
using engine::Color;
using engine::Vector2;
using Table = IcecreamTable;

constexpr Color kBackground{1.0f, 0.90f, 0.94f, 1};
constexpr Color kCard{1, 1, 1, 1};
constexpr Color kCardRim{0.95f, 0.45f, 0.62f, 1};
constexpr Color kCounter{0.98f, 0.80f, 0.86f, 1};
constexpr int kResultSortingOrder = 110;  // above the result popup, so the treat shows beside it

// A treat's card on the picker, with its reward badge.
engine::GameObject* TreatCard(int treat, engine::Transform* parent, Vector2 at, float size,
                              engine::GameObject** badge) {
    // The index is not checked, so treat must be 0 to 2. The picture grows with the card: a size
    // of 300 gives an emoji of 198 pixels.
    const Table::Treat& data = Table::kTreats[static_cast<std::size_t>(treat)];
    engine::Image* card =
        SceneKit::Picture(data.name, parent, IcecreamArt::Rect("Card", {size, size}, kCard, size * 0.18f, kCardRim, 10),
                          {0.5f, 0.5f}, at);
    SceneKit::Place(card->GetGameObject(), at, {size, size});
    engine::Image* picture = SceneKit::Picture(
        "Picture", card->GetTransform(), engine::ArtKit::Current().Emoji(data.emoji, static_cast<int>(size * 0.66f)),
        {0.5f, 0.5f}, {0, 0});
    // The picture lies over the middle of the card, so it gives up raycasts and a press there
    // still reaches the card's button.
    picture->SetRaycastTarget(false);
    *badge = SceneKit::Picture("RewardAd", card->GetTransform(),
                               engine::ArtKit::Current().Emoji("\xF0\x9F\x8E\xAC", 72), {1, 1}, {-28, -28})
                 ->GetGameObject();
    (*badge)->SetActive(false);
    card->GetGameObject()->AddComponent<engine::Button>();
    return card->GetGameObject();
}

void BuildPicker(IcecreamSelectionPhase* picker, const Table::Layout& layout) {
    engine::Transform* root = picker->GetTransform();
    engine::Image* sign = SceneKit::Picture("Sign", root, engine::ArtKit::Current().Emoji("\xF0\x9F\x8D\xA7", 150),
                                            {0.5f, 0.5f}, layout.pickerColumn ? Vector2{0, 520} : Vector2{0, 250});
    sign->SetRaycastTarget(false);
    for (int treat = 0; treat < static_cast<int>(Table::kTreats.size()); ++treat) {
        // The step is one card plus a gap. In portrait it is 300 + 40 = 340, which puts the cards
        // at y 260, -80 and -420. In landscape it is 360, at x -360, 0 and 360; the "treat - 1"
        // centres the row only while there are three treats.
        const float step = layout.pickerButton + (layout.pickerColumn ? 40 : 60);
        const Vector2 at = layout.pickerColumn ? Vector2{0, 260 - step * static_cast<float>(treat)}
                                               : Vector2{step * static_cast<float>(treat - 1), -60};
        engine::GameObject* badge = nullptr;
        engine::GameObject* card = TreatCard(treat, root, at, layout.pickerButton, &badge);
        // The treat is captured by value, so each card keeps its own id after the loop moves on.
        // The reference is tested at the click, and an empty one makes the click do nothing.
        card->GetComponent<engine::Button>()->OnClick().Add(
            [phase = engine::Ref<IcecreamSelectionPhase>(picker), treat] {
                if (phase) phase->OnItemSelected(treat);
            });
        // Both lists are filled in treat order, so the same index gives a treat's card and its
        // badge.
        picker->SubMenuButtons.push_back(card);
        picker->RewardAdIcons.push_back(badge);
    }
}

// The result's canvas above the popup, holding the treat's displays and the place the copy goes.
IcecreamGameOverPhase* BuildResult(const SceneStage& stage, const Table::Layout& layout,
                                   engine::Transform** displayParent) {
    engine::GameObject* resultRoot = SceneKit::InactiveRoot("Result Phase", stage.canvas);
    auto* result = resultRoot->AddComponent<IcecreamGameOverPhase>();
    engine::GameObject* canvas = SceneKit::OverlayRoot("ResultCanvas", stage.root->GetTransform());
    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(kResultSortingOrder);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The same reference size as the stage's, so the layout's result numbers are in the same
    // canvas units as the rest of the scene.
    scaler->SetReferenceResolution(layout.reference);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas->SetActive(true);
    engine::GameObject* place =
        SceneKit::Object("InstantiateItemPos", canvas->GetTransform(), {0.5f, 0.5f}, layout.resultCentre, {0, 0});
    // Displays are sized in small units, and this scale turns them into canvas units: a part 2.3
    // wide covers 92 in landscape, where resultUnit is 40, before any scale of its own.
    place->GetTransform()->SetLocalScale({layout.resultUnit, layout.resultUnit, 1});
    result->instantiateItemPos = place->GetTransform();
    // Displays under this inactive shelf stay hidden whatever their own active flag says. The
    // phase is given the place above it, not the shelf, so what is put there is not hidden along
    // with them.
    engine::GameObject* shelf = SceneKit::InactiveRoot("ResultItems", place->GetTransform());
    *displayParent = shelf->GetTransform();
    return result;
}

}  // namespace

void IcecreamMakerScene::Build() {
    const auto* screen = engine::Screen::Current();
    // With no screen, or a square one, this is false and the landscape layout is used.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Table::Layout& layout = portrait ? Table::kPortrait : Table::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    const SceneStage stage = SceneStage::Build(kName, kBackground, options);
    engine::Transform* canvas = stage.canvas;

    engine::GameObject* pickerRoot = SceneKit::InactiveRoot("Selection Phase", canvas);
    auto* picker = pickerRoot->AddComponent<IcecreamSelectionPhase>();
    BuildPicker(picker, layout);

    engine::Transform* displayParent = nullptr;
    IcecreamGameOverPhase* result = BuildResult(stage, layout, &displayParent);

    engine::GameObject* decorationRoot = SceneKit::InactiveRoot("Decoration Phase", canvas);
    auto* decoration = decorationRoot->AddComponent<IcecreamDecorationPhase>();
    // The counter the treat stands on.
    engine::Image* counter = SceneKit::Picture(
        "Counter", decorationRoot->GetTransform(),
        IcecreamArt::Rect("Counter", {layout.reference.x * 2, 260}, kCounter, 0, Color{0.95f, 0.62f, 0.72f, 1}, 6),
        {0.5f, 0.5f}, {0, 0});
    // The shadow under a cone or lolly is centred 290 table units below the treat's centre. The
    // counter is 260 high, so with the extra 110 its top edge lies 20 above that point: in
    // landscape the shadow is at -177.5 and the edge at -157.5. It is made before the holder, so
    // the treat is drawn over it.
    SceneKit::Place(counter->GetGameObject(), {0, layout.treatCentre.y - layout.treatScale * 290 - 110},
                    {layout.reference.x * 2, 260});
    counter->SetRaycastTarget(false);
    engine::GameObject* holder =
        SceneKit::Object("Treats", decorationRoot->GetTransform(), {0.5f, 0.5f}, layout.treatCentre, {0, 0});
    holder->GetTransform()->SetLocalScale({layout.treatUnit, layout.treatUnit, 1});
    engine::GameObject* inventoryObject = engine::GameObject::Create("Inventory", decorationRoot->GetTransform());
    auto* loader = inventoryObject->AddComponent<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced>();
    std::vector<com::Merrowin::BakeryArrangement::ItemPlaceHolder> targets;
    // Each pass appends one entry to five lists, so index 1 is the lolly in all of them. Skipping
    // or reordering an append would pair a treat with another's menu, targets or display.
    for (int id = 0; id < static_cast<int>(Table::kTreats.size()); ++id) {
        IcecreamTreats::Treat built = IcecreamTreats::Build(id, holder->GetTransform(), layout, displayParent);
        // The three groups share one centre, so they start hidden and do not show on top of each
        // other.
        built.group->SetActive(false);
        decoration->_placeHolders.push_back(built.group);
        loader->inventoryMappers.push_back(built.menu);
        loader->inventoryMapperPlacedList.push_back(built.placed);
        targets.push_back({Table::kTreats[static_cast<std::size_t>(id)].name, built.targets});
        result->resultItems.push_back(built.display);
    }
    const IcecreamMenu::Built menu = IcecreamMenu::Build(decorationRoot->GetTransform(), layout, loader);
    // The sub-menu gets its own copy of the list, so it must be complete by now; a later push to
    // targets would not reach it.
    menu.subMenu->placeHolders = targets;

    engine::GameObject* seams = engine::GameObject::Create("GameSystems", stage.root->GetTransform());
    SceneSystems::Place(stage.root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(stage.root->GetTransform(), seams);
    auto* controller = seams->AddComponent<IcecreamGameController>();
    // The same loader the menu was built with, so the controller and the menu work from one set of
    // inventories.
    controller->inventoryLoader = loader;
    for (const char* tag : {ParticleController::ON_MATCH_SUCCESS, ParticleController::POP, ParticleController::ON_DRAG})
        controller->Effects.push_back(IcecreamArt::Effect(tag));
    controller->shakeObj = decorationRoot;
    // The order here is the order of the controller's list: picking, decorating, result. The casts
    // give the three pointers one type, which the braced list needs. Init waits until now because
    // it takes the controller, made after the phases.
    for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(decoration), static_cast<Phase*>(result)}) {
        phase->Init(controller);
        controller->phases.push_back(phase);
    }
    auto* tutorial = seams->AddComponent<IcecreamTutorialManager>();
    GameHUDBuilder::AddTutorial(tutorial, overlay);
    // The hint's two ends are the sub-menu and the treats' holder. The holder is shared by the
    // three treats, so the end point does not depend on the pick.
    tutorial->fromPos = menu.subMenu->GetTransform();
    tutorial->toPos = holder->GetTransform();

    // Comes last, when the phases are initialised and the tutorial has both its ends.
    stage.root->SetActive(true);
}
