/*
 * Builds the whole flower shop scene in code and links its parts before anything runs. The picker,
 * decoration and result phases are made as hidden roots, and the three shops are built into the
 * decoration phase around one shared menu, vase panel and watering close-up. A shop's number is
 * its index in the table and in the parallel lists of groups, inventories and targets, so these
 * must be filled in the same order. The game controller then receives the phases in playing order,
 * the tutorial gets the pots, and the stage root is switched on last.
 */
#include "arrangement_games/flower_shop/FlowerShopScene.h"

#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/game_menus/CommonLockableController.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "arrangement_games/flower_shop/ArrangementTutorial.h"
#include "arrangement_games/flower_shop/FlowerDecorationPhase.h"
#include "arrangement_games/flower_shop/FlowerGameController.h"
#include "arrangement_games/flower_shop/FlowerGameOverPhase.h"
#include "arrangement_games/flower_shop/FlowerSelectionPhase.h"
#include "arrangement_games/flower_shop/FlowerShopArt.h"
#include "arrangement_games/flower_shop/FlowerShopMenu.h"
#include "arrangement_games/flower_shop/FlowerShopStages.h"
#include "arrangement_games/flower_shop/FlowerShopTable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using com::Merrowin::Core::Phase;
using engine::Color;
using engine::Vector2;
using Table = FlowerShopTable;

constexpr Color kSky{0.86f, 0.95f, 0.86f, 1};
constexpr Color kCardRim{0.90f, 0.40f, 0.60f, 1};
constexpr Color kPhotoRim{1, 1, 1, 1};
constexpr int kResultSortingOrder = 110;  // above the result popup, so the picture shows beside it
// The celebration bursts: petals, sparkles, hearts.
constexpr const char* kBursts[] = {"\xF0\x9F\x8C\xB8", "\xE2\x9C\xA8", "\xF0\x9F\x92\x96"};

// A shop's card on the picker: its walls with the shop's flower and a row of pots, and the reward badge.
engine::GameObject* ShopCard(int shop, engine::Transform* parent, Vector2 at, float size, engine::GameObject** badge) {
    // The index is not checked, so `shop` must lie within the table, as it does in the loop of
    // BuildPicker.
    const Table::Shop& data = Table::kShops[static_cast<std::size_t>(shop)];
    engine::Image* card = SceneKit::Picture(
        data.name, parent,
        FlowerShopArt::Rect(std::string(data.name) + "Card", {size, size}, data.wall, size * 0.16f, kCardRim, 10),
        {0.5f, 0.5f}, at);
    SceneKit::Place(card->GetGameObject(), at, {size, size});
    // Anchored to the card's bottom edge and raised by half its own height plus 10, which keeps it
    // clear of the 10-unit rim. On a 300-unit card it is 280 by 66 with its centre at 43, so it
    // starts exactly 10 above the edge.
    engine::Image* counter =
        SceneKit::Picture("Counter", card->GetTransform(),
                          FlowerShopArt::Rect(std::string(data.name) + "CardCounter", {size - 20, size * 0.22f},
                                              data.counter, size * 0.06f),
                          {0.5f, 0}, {0, size * 0.11f + 10});
    // The pictures on the card ignore touches, so a tap on them reaches the card's button.
    counter->SetRaycastTarget(false);
    engine::Image* picture =
        SceneKit::Picture("Picture", card->GetTransform(), FlowerShopArt::Emoji(data.emoji, size * 0.5f), {0.5f, 0.5f},
                          {0, size * 0.08f});
    picture->SetRaycastTarget(false);
    // One vase on either side of the shop's flower: 96 units left and right of the middle and 30
    // below it on a 300-unit card.
    for (const float side : {-1.0f, 1.0f}) {
        engine::Image* vase =
            SceneKit::Picture("Vase", card->GetTransform(), FlowerShopArt::Emoji("\xF0\x9F\x8F\xBA", size * 0.2f),
                              {0.5f, 0.5f}, {side * size * 0.32f, -size * 0.1f});
        vase->SetRaycastTarget(false);
    }
    *badge = SceneKit::Picture("RewardAd", card->GetTransform(), FlowerShopArt::Emoji("\xF0\x9F\x8E\xAC", 72), {1, 1},
                               {-28, -28})
                 ->GetGameObject();
    (*badge)->SetActive(false);
    // The button gets no action here; BuildPicker adds it, since it knows the phase to call.
    card->GetGameObject()->AddComponent<engine::Button>();
    return card->GetGameObject();
}

// Lays out one card per shop, in a column on portrait screens and in a row otherwise, and
// registers each with the phase.
void BuildPicker(FlowerSelectionPhase* picker, const Table::Layout& layout) {
    engine::Transform* root = picker->GetTransform();
    engine::Image* bouquet = SceneKit::Picture("Bouquet", root, FlowerShopArt::Emoji("\xF0\x9F\x92\x90", 150),
                                               {0.5f, 0.5f}, layout.pickerColumn ? Vector2{0, 520} : Vector2{0, 250});
    bouquet->SetRaycastTarget(false);
    for (int shop = 0; shop < static_cast<int>(Table::kShops.size()); ++shop) {
        const float step = layout.pickerButton + (layout.pickerColumn ? 40 : 60);
        // The column starts at 260 and goes down; the row is centred on shop 1, which fits exactly
        // three shops. With 300-unit cards the column sits at 260, -80 and -420, the row at -360,
        // 0 and 360.
        const Vector2 at = layout.pickerColumn ? Vector2{0, 260 - step * static_cast<float>(shop)}
                                               : Vector2{step * static_cast<float>(shop - 1), -60};
        engine::GameObject* badge = nullptr;
        engine::GameObject* card = ShopCard(shop, root, at, layout.pickerButton, &badge);
        // The click keeps a checked reference instead of the bare pointer, so a tap after the
        // phase is gone does nothing. `shop` is captured by value because the loop variable
        // changes.
        card->GetComponent<engine::Button>()->OnClick().Add([phase = engine::Ref<FlowerSelectionPhase>(picker), shop] {
            if (phase) phase->OnItemSelected(shop);
        });
        // Card and badge are added together, so the same index in both lists means the same shop.
        picker->SubMenuButtons.push_back(card);
        picker->RewardAdIcons.push_back(badge);
    }
}

// Makes the result phase and its photo frame. The frame lives on a canvas of its own and not under
// the phase's root, so showing the phase does not show the photo; the phase reaches it through the
// pointers set below.
FlowerGameOverPhase* BuildResult(const SceneStage& stage, const Table::Layout& layout, bool portrait) {
    engine::GameObject* resultRoot = SceneKit::InactiveRoot("Result Phase", stage.canvas);
    auto* result = resultRoot->AddComponent<FlowerGameOverPhase>();
    // The photo of the shop, pinned beside the popup on a canvas above it.
    engine::GameObject* photoCanvas = SceneKit::OverlayRoot("ResultCanvas", stage.root->GetTransform());
    photoCanvas->GetComponent<engine::Canvas>()->SetSortingOrder(kResultSortingOrder);
    auto* scaler = photoCanvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(layout.reference);
    // Expand keeps the whole reference area on screen whatever the aspect ratio, so the photo's
    // position beside the popup is not cut off.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // The canvas stays on for good; only the frame inside it is hidden, and switching on that one
    // object is enough to show the photo.
    photoCanvas->SetActive(true);
    // The longer side of the photo. Portrait derives it from the screenshot width, landscape uses
    // a fixed size.
    const float box = portrait ? Table::kProfile.screenshotSize.x - 40 : 360;
    const Vector2 at = portrait ? Vector2{0, 385} : Vector2{-420, 195};
    engine::Image* frame = SceneKit::Picture(
        "ResultImagePanel", photoCanvas->GetTransform(),
        FlowerShopArt::Rect("Photo", {box + 28, box * 0.62f + 28}, kPhotoRim, 12, Color{0.80f, 0.80f, 0.86f, 1}, 3),
        {0.5f, 0.5f}, at);
    // The final frame is a 16:9 picture, upright on portrait screens, with a border of 14 on each
    // side. In landscape the box of 360 gives 388 by 230.5.
    SceneKit::Place(frame->GetGameObject(), at,
                    portrait ? Vector2{box * 9 / 16 + 28, box + 28} : Vector2{box + 28, box * 9 / 16 + 28});
    frame->SetRaycastTarget(false);
    frame->GetTransform()->SetLocalEulerAngles({0, 0, portrait ? 0.0f : 4.0f});
    engine::Image* picture = SceneKit::Picture("ResultSprite", frame->GetTransform(), nullptr, {0.5f, 0.5f}, {0, 0});
    picture->SetRaycastTarget(false);
    result->_resultSprite = picture;
    result->resultImagePanel = frame->GetGameObject();
    // A square limit, so the picture's long side may reach `box` whether it lies flat or stands
    // upright.
    result->pictureBox = {box, box};
    frame->GetGameObject()->SetActive(false);
    return result;
}

}  // namespace

void FlowerShopScene::Build() {
    const auto* screen = engine::Screen::Current();
    // Without a current screen, or on a square one, the landscape layout is used.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Table::Layout& layout = portrait ? Table::kPortrait : Table::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    const SceneStage stage = SceneStage::Build(kName, kSky, options);
    engine::Transform* canvas = stage.canvas;

    // The phases are placed hidden; the controller shows the running one.
    engine::GameObject* pickerRoot = SceneKit::InactiveRoot("Selection Phase", canvas);
    auto* picker = pickerRoot->AddComponent<FlowerSelectionPhase>();
    BuildPicker(picker, layout);

    engine::GameObject* decorationRoot = SceneKit::InactiveRoot("Decoration Phase", canvas);
    auto* decoration = decorationRoot->AddComponent<FlowerDecorationPhase>();
    // The same profile value sets the width of the portrait photo in BuildResult, so a change
    // there affects both.
    decoration->_screenshotSize = Table::kProfile.screenshotSize;
    engine::GameObject* inventoryObject = engine::GameObject::Create("Inventory", decorationRoot->GetTransform());
    auto* loader = inventoryObject->AddComponent<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced>();
    engine::GameObject* shops =
        SceneKit::Object("Shops", decorationRoot->GetTransform(), {0.5f, 0.5f}, {0, 0}, layout.reference);
    // The menu only stores the loader at this point; its lists are filled in the shop loop below.
    const FlowerShopMenu::Built menu = FlowerShopMenu::Build(decorationRoot->GetTransform(), layout, loader);
    // One vase panel and one close-up serve the pots of all three shops. They have to exist before
    // the loop, because each pot takes pointers to them.
    engine::GameObject* vasePanel = FlowerShopStages::BuildVasePanel(menu.layer, layout);
    const FlowerShopStages::CloseUp closeUp = FlowerShopStages::BuildCloseUp(stage.root->GetTransform(), layout);
    // Both inventories are made once and handed to each shop, so the shops share one object and a
    // change to it shows in all of them.
    const auto menuInventory = FlowerShopStages::MenuInventory();
    const auto placedInventory = FlowerShopStages::PlacedInventory(layout);
    std::vector<com::Merrowin::BakeryArrangement::ItemPlaceHolder> targets;
    std::vector<com::Merrowin::Tutorial::ArrangementTutorial::TutorialEndPosition> potPositions;
    for (int shop = 0; shop < static_cast<int>(Table::kShops.size()); ++shop) {
        FlowerShopStages::Shop built = FlowerShopStages::Build(shop, shops->GetTransform(), layout, closeUp, vasePanel);
        // Each shop starts hidden, and its group is stored at the index of its shop number.
        built.group->SetActive(false);
        decoration->_placeHolders.push_back(built.group);
        // Binds to the phase's own list, so the assignment below changes the member and not a
        // copy. Any number above 1 lands on the third list, so a fourth shop would need a branch
        // of its own.
        auto& pots = shop == 0   ? decoration->Shop1PlaceHolderController
                     : shop == 1 ? decoration->Shop2PlaceHolderController
                                 : decoration->Shop3PlaceHolderController;
        // Copied and not moved, because the tutorial record still walks through `built.pots`
        // afterwards.
        pots = built.pots;
        com::Merrowin::Tutorial::ArrangementTutorial::TutorialEndPosition record;
        record.id = shop;
        for (const auto& pot : built.pots) record.endPositions.push_back(pot->GetTransform());
        potPositions.push_back(std::move(record));
        // Exactly one entry per shop goes into each list, even though the entries are the same, to
        // keep them indexed by shop number.
        loader->inventoryMappers.push_back(menuInventory);
        loader->inventoryMapperPlacedList.push_back(placedInventory);
        targets.push_back({Table::kShops[static_cast<std::size_t>(shop)].name, built.targets});
    }
    // Assigned after the loop, when the targets of all shops are in the list.
    menu.subMenu->placeHolders = targets;
    // Names the whole menu canvas, so switching off this one object hides the category row, the
    // sub-menu and the vase panel together.
    decoration->disableObj = menu.canvas->GetGameObject();

    FlowerGameOverPhase* result = BuildResult(stage, layout, portrait);

    engine::GameObject* seams = engine::GameObject::Create("GameSystems", stage.root->GetTransform());
    SceneSystems::Place(stage.root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(stage.root->GetTransform(), seams);
    auto* controller = seams->AddComponent<FlowerGameController>();
    controller->inventoryLoader = loader;
    controller->correctSound = InstrumentSounds::Chime("FlowerShopVase");
    // The object that gets shaken holds the shops alone; the menu is its sibling and stays still.
    controller->shakeObj = shops;
    seams->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    // The bursts keep the order of kBursts, so an index into the controller's effects picks the
    // same picture.
    for (const char* burst : kBursts)
        controller->Effects.push_back(FlowerShopArt::Burst("Burst", decorationRoot->GetTransform(), burst));
    // The casts give the list one common pointer type. The order is that of play: picking,
    // decorating, result. Each phase knows its controller before it joins the list.
    for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(decoration), static_cast<Phase*>(result)}) {
        phase->Init(controller);
        controller->phases.push_back(phase);
    }
    auto* tutorial = seams->AddComponent<com::Merrowin::Tutorial::ArrangementTutorial>();
    // The positions are not needed here any more, so the list is moved.
    tutorial->potPositions = std::move(potPositions);
    tutorial->fromPos = menu.subMenu->GetTransform();
    GameHUDBuilder::AddTutorial(tutorial, overlay);

    // Comes last, so that start-up code set off by activation finds the pointers above already in
    // place.
    stage.root->SetActive(true);
}
