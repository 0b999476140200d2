/*
 * Puts the kids room scene together in one pass, choosing a portrait or landscape layout from the
 * screen and then hanging three hidden phases, picker, decoration and result, under one canvas.
 * The helpers build the picker and the result, while the rooms and the menu come from their own
 * builders and are wired to the decoration phase and its inventory loader here. A room is known
 * everywhere by its index in the table, so the lists filled along the way must keep the same
 * order. The controller receives the phases last, and the scene's root is switched on once
 * everything is connected.
 */
#include "arrangement_games/kids_room/KidsRoomScene.h"

#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "arrangement_games/kids_room/KidsRoomArt.h"
#include "arrangement_games/kids_room/KidsRoomDecorationPhase.h"
#include "arrangement_games/kids_room/KidsRoomGameController.h"
#include "arrangement_games/kids_room/KidsRoomMenu.h"
#include "arrangement_games/kids_room/KidsRoomMenuController.h"
#include "arrangement_games/kids_room/KidsRoomResultPhase.h"
#include "arrangement_games/kids_room/KidsRoomRooms.h"
#include "arrangement_games/kids_room/KidsRoomSelectionPhase.h"
#include "arrangement_games/kids_room/KidsRoomTable.h"
#include "engine/render/Screen.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
using Table = KidsRoomTable;

// The backdrop handed to the stage; the table has a darker kSky of its own for the window items.
constexpr Color kSky{0.80f, 0.91f, 1.0f, 1};
constexpr Color kCardRim{0.45f, 0.30f, 0.75f, 1};
constexpr Color kPhotoRim{1, 1, 1, 1};
constexpr int kResultSortingOrder = 110;  // above the result popup, so the picture shows beside it

// A room's card on the picker: its wall and floor with the room's piece of furniture, and the reward badge.
engine::GameObject* RoomCard(int room, engine::Transform* parent, Vector2 at, float size, engine::GameObject** badge) {
    const Table::Room& data = Table::kRooms[static_cast<std::size_t>(room)];
    engine::Image* card = SceneKit::Picture(
        data.name, parent,
        KidsRoomArt::Rect(std::string(data.name) + "Card", {size, size}, data.wall, size * 0.16f, kCardRim, 10),
        {0.5f, 0.5f}, at);
    SceneKit::Place(card->GetGameObject(), at, {size, size});
    // The floor is 10 units narrower than the card on each side and stands 10 above its bottom
    // edge, which keeps it inside the rim. For a card of 300 it measures 280 by 90 with its centre
    // at 55, so it spans 10 to 100.
    engine::Image* floor = SceneKit::Picture(
        "Floor", card->GetTransform(),
        KidsRoomArt::Rect(std::string(data.name) + "CardFloor", {size - 20, size * 0.3f}, data.floor, size * 0.1f),
        {0.5f, 0}, {0, size * 0.15f + 10});
    // Left out of hit testing, like the picture below, so that a tap lands on the card itself,
    // which carries the button.
    floor->SetRaycastTarget(false);
    engine::Image* picture = SceneKit::Picture(
        "Picture", card->GetTransform(), engine::ArtKit::Current().Emoji(data.emoji, static_cast<int>(size * 0.62f)),
        {0.5f, 0.5f}, {0, size * 0.04f});
    picture->SetRaycastTarget(false);
    *badge = SceneKit::Picture("RewardAd", card->GetTransform(),
                               engine::ArtKit::Current().Emoji("\xF0\x9F\x8E\xAC", 72), {1, 1}, {-28, -28})
                 ->GetGameObject();
    (*badge)->SetActive(false);
    // BuildPicker fetches this button without a null check and attaches the click handler, so the
    // card must have one.
    card->GetGameObject()->AddComponent<engine::Button>();
    return card->GetGameObject();
}

// Fills the picker with one card per room. The position in SubMenuButtons and RewardAdIcons is the
// room id passed on by the click, so both lists get exactly one entry per turn of the loop.
void BuildPicker(com::Merrowin::KidsRoom::KidsRoomSelectionPhase* picker, const Table::Layout& layout) {
    engine::Transform* root = picker->GetTransform();
    engine::Image* house = SceneKit::Picture("House", root, engine::ArtKit::Current().Emoji("\xF0\x9F\x8F\xA0", 150),
                                             {0.5f, 0.5f}, layout.pickerColumn ? Vector2{0, 520} : Vector2{0, 250});
    house->SetRaycastTarget(false);
    for (int room = 0; room < static_cast<int>(Table::kRooms.size()); ++room) {
        // Button size plus gap. With buttons of 300, landscape steps by 360 and puts the cards at
        // x -360, 0 and 360; portrait steps by 340 and puts them at y 260, -80 and -420. The "room
        // - 1" centres the row for three rooms only.
        const float step = layout.pickerButton + (layout.pickerColumn ? 40 : 60);
        const Vector2 at = layout.pickerColumn ? Vector2{0, 260 - step * static_cast<float>(room)}
                                               : Vector2{step * static_cast<float>(room - 1), -60};
        engine::GameObject* badge = nullptr;
        engine::GameObject* card = RoomCard(room, root, at, layout.pickerButton, &badge);
        // The handler holds the phase through a Ref and tests it, so a click does nothing once the
        // phase is gone. The room is captured by value because the loop variable changes.
        card->GetComponent<engine::Button>()->OnClick().Add(
            [phase = engine::Ref<com::Merrowin::KidsRoom::KidsRoomSelectionPhase>(picker), room] {
                if (phase) phase->OnItemSelected(room);
            });
        picker->SubMenuButtons.push_back(card);
        picker->RewardAdIcons.push_back(badge);
    }
}

// Creates the result phase and its photo frame. The frame hangs on a separate canvas rather than
// under the phase's root, so hiding that root does not hide the photo.
KidsRoomResultPhase* BuildResult(const SceneStage& stage, const Table::Layout& layout, bool portrait) {
    engine::GameObject* resultRoot = SceneKit::InactiveRoot("Result Phase", stage.canvas);
    auto* result = resultRoot->AddComponent<KidsRoomResultPhase>();
    // The photo of the room, pinned beside the popup on a canvas above it: over its corner in landscape,
    // above it in portrait.
    engine::GameObject* photoCanvas = SceneKit::OverlayRoot("ResultCanvas", stage.root->GetTransform());
    photoCanvas->GetComponent<engine::Canvas>()->SetSortingOrder(kResultSortingOrder);
    auto* scaler = photoCanvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The same reference size as the main stage, so the offsets and sizes below are in layout
    // units.
    scaler->SetReferenceResolution(layout.reference);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    photoCanvas->SetActive(true);
    // The photo's long side: 460 in portrait (500 - 40), 360 in landscape.
    const float box = portrait ? Table::kProfile.screenshotSize.x - 40 : 360;
    const Vector2 at = portrait ? Vector2{0, 385} : Vector2{-420, 195};
    engine::Image* frame = SceneKit::Picture(
        "ResultImagePanel", photoCanvas->GetTransform(),
        KidsRoomArt::Rect("Photo", {box + 28, box * 0.62f + 28}, kPhotoRim, 12, Color{0.80f, 0.80f, 0.86f, 1}, 3),
        {0.5f, 0.5f}, at);
    // The frame follows a 9:16 picture with 14 units of border on each side: 286.75 by 488 in
    // portrait, 388 by 230.5 in landscape. At y 385 the portrait frame reaches up to 629, just
    // within the canvas's half height of 640.
    SceneKit::Place(frame->GetGameObject(), at,
                    portrait ? Vector2{box * 9 / 16 + 28, box + 28} : Vector2{box + 28, box * 9 / 16 + 28});
    frame->SetRaycastTarget(false);
    frame->GetTransform()->SetLocalEulerAngles({0, 0, portrait ? 0.0f : 4.0f});
    // Starts without a sprite; the phase gets the image through _resultSprite.
    engine::Image* picture = SceneKit::Picture("ResultSprite", frame->GetTransform(), nullptr, {0.5f, 0.5f}, {0, 0});
    picture->SetRaycastTarget(false);
    result->_resultSprite = picture;
    result->resultImagePanel = frame->GetGameObject();
    // A square bound, unlike the frame: a 16:9 picture fitted into 360 by 360 would take 360 by
    // 202.5, which leaves the border free.
    result->pictureBox = {box, box};
    // Only the frame is hidden while its canvas stays active, so showing the photo takes no more
    // than activating resultImagePanel.
    frame->GetGameObject()->SetActive(false);
    return result;
}

}  // namespace

void KidsRoomScene::Build() {
    const auto* screen = engine::Screen::Current();
    // A square screen, or none at all, counts as landscape. The choice is made once, and
    // everything placed below depends on it.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Table::Layout& layout = portrait ? Table::kPortrait : Table::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    const SceneStage stage = SceneStage::Build(kName, kSky, options);
    engine::Transform* canvas = stage.canvas;

    // The phases are placed hidden; the controller shows the running one.
    engine::GameObject* pickerRoot = SceneKit::InactiveRoot("Selection Phase", canvas);
    auto* picker = pickerRoot->AddComponent<com::Merrowin::KidsRoom::KidsRoomSelectionPhase>();
    BuildPicker(picker, layout);

    engine::GameObject* decorationRoot = SceneKit::InactiveRoot("Decoration Phase", canvas);
    auto* decoration = decorationRoot->AddComponent<KidsRoomDecorationPhase>();
    decoration->_screenshotSize = Table::kProfile.screenshotSize;
    // The loader picks the chosen room's inventory when the phase first shows, after the choice.
    engine::GameObject* inventoryObject = engine::GameObject::Create("Inventory", decorationRoot->GetTransform());
    auto* loader = inventoryObject->AddComponent<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced>();
    std::vector<com::Merrowin::BakeryArrangement::ItemPlaceHolder> targets;
    // Entry i of the phase's placeholders, of both inventory lists and of the targets belongs to
    // room i; skipping a room in just one of them would pair a room with another's furniture or
    // menu.
    for (int room = 0; room < static_cast<int>(Table::kRooms.size()); ++room) {
        KidsRoomRooms::Room built = KidsRoomRooms::Build(room, decorationRoot->GetTransform(), layout);
        // Each group is hidden on its own, since all three share the decoration root and would
        // otherwise appear together with it.
        built.group->SetActive(false);
        decoration->_placeHolders.push_back(built.group);
        loader->inventoryMappers.push_back(built.menu);
        loader->inventoryMapperPlacedList.push_back(built.placed);
        targets.push_back({Table::kRooms[static_cast<std::size_t>(room)].name, built.targets});
    }
    // Built after the loop, so the loader already holds every room's inventories when the menu
    // receives it.
    const KidsRoomMenu::Built menu = KidsRoomMenu::Build(decorationRoot->GetTransform(), layout, loader);
    menu.subMenu->placeHolders = targets;
    decoration->_menuCanvas = menu.canvas;
    decoration->menu = menu.menu;

    KidsRoomResultPhase* result = BuildResult(stage, layout, portrait);

    engine::GameObject* seams = engine::GameObject::Create("GameSystems", stage.root->GetTransform());
    SceneSystems::Place(stage.root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(stage.root->GetTransform(), seams);
    auto* controller = seams->AddComponent<com::Merrowin::Core::KidsRoomGameController>();
    controller->inventoryLoader = loader;
    controller->correctSound = InstrumentSounds::Chime("KidsRoomPlaced");
    controller->shakeObj = decorationRoot;
    // The order here becomes the order of the controller's phases: picker, decoration, result. The
    // casts give the braced list a single element type, and each phase knows its controller before
    // it is listed.
    for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(decoration), static_cast<Phase*>(result)}) {
        phase->Init(controller);
        controller->phases.push_back(phase);
    }
    GameHUDBuilder::AddTutorial(seams, overlay);

    // Kept last so that nothing under the root goes live before the loader, menu and controller
    // have their references. The phases' own roots were created inactive and are not switched on
    // here.
    stage.root->SetActive(true);
}
