/*
 * Builds the dress-up scene in code: a root for each of the three phases, both kids with their
 * clothing targets and inventories, the effects, the menu and the controller that ties them
 * together. A kid's id is its index in the table, and the loader's, picker's and controller's
 * lists are filled in that same order, so one id picks matching entries from them. The order of
 * building matters: the kids fill the loader before the menu receives it, the menu's canvas goes
 * to the result phase, and the controller is filled before the phases are initialised. The stage
 * root is activated last.
 */
#include "roleplay_games/dress_up/DressUpScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/inventory/InventoryMapper.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "roleplay_games/dress_up/DressUpArt.h"
#include "roleplay_games/dress_up/DressUpMenu.h"
#include "roleplay_games/dress_up/DressUpTable.h"
#include "roleplay_games/dress_up/KDDecorationPhase.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "roleplay_games/dress_up/KDItemDragHandler.h"
#include "roleplay_games/dress_up/KDResultPhase.h"
#include "roleplay_games/dress_up/KDSelectionPhase.h"
#include "ui/audio/AudioController.h"
#include "ui/paging/ScrollButtonHandler.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using com::Merrowin::Core::KDGameController;
using com::Merrowin::Core::Phase;
using engine::Color;
using engine::Vector2;
using Table = DressUpTable;

constexpr Color kBackdrop{0.99f, 0.90f, 0.95f, 1};
constexpr Color kCardRim{0.93f, 0.38f, 0.62f, 1};
constexpr Color kStage{0.80f, 0.66f, 0.94f, 1};
constexpr Color kUnderwear{1, 1, 1, 1};
constexpr int kResultSortingOrder = 110;  // above the result popup, so the dressed kid shows beside it
constexpr int kMenuIconPixels = 96;
constexpr float kHeadSize = 150;
constexpr float kHeadY = 128;
// The expression covers the face and leaves the hair showing.
constexpr float kFaceSize = 104;
// The face centre lies at 128 - 14 = 114, so it spans 62 to 166 on a head that spans 53 to 203.
// That leaves 37 units of hair free above and 9 of chin below.
constexpr float kFaceDrop = 14;

// Looks the tag up with find, which adds no entry for an unknown tag. Such a tag gives null, so
// the menu items and clip lists filled from here can hold null clips.
std::shared_ptr<const engine::AudioClip> Voice(const char* tag) {
    const auto found = AudioController::AudioClips.find(tag);
    return found == AudioController::AudioClips.end() ? nullptr : found->second;
}

engine::Image* Box(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 centre,
                   Vector2 size) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, centre);
    SceneKit::Place(image->GetGameObject(), centre, size);
    // These pictures must not take touches from what lies under them. The clothing targets are
    // built here too; a drop on them is judged by distance, not by a raycast.
    image->SetRaycastTarget(false);
    return image;
}

engine::SpritePtr Emoji(const char* emoji, float size) {
    return engine::ArtKit::Current().Emoji(emoji, static_cast<int>(size));
}

// A burst of little shapes around the kid, played whenever its object is shown.
engine::GameObject* Burst(const std::string& name, engine::Transform* parent, engine::ShapeKind kind, Color colour,
                          bool looping) {
    engine::GameObject* host = SceneKit::Object(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* system = host->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings s;
    // A one-shot burst emits 26 shapes at once and no more. A looping one emits 12 at the start
    // and 14 a second, about 33 over its 1.5 seconds.
    s.duration = looping ? 1.5 : 1.0;
    s.looping = looping;
    s.playOnAwake = true;
    s.startLifetime = {0.7f, 1.2f};
    s.startSpeed = {220.0f, 420.0f};
    s.startSize = {26.0f, 46.0f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {60.0f, 240.0f};
    s.rateOverTime = looping ? 14.0f : 0.0f;
    s.bursts = {{.time = 0.0, .count = looping ? 12 : 26}};
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 60.0f;
    // White leaves the sprite's own colour unchanged; the last 30 percent of each life fades the
    // alpha to zero.
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    engine::ShapeStyle style;
    style.kind = kind;
    style.width = style.height = 40;
    style.fill = colour;
    style.cornerRadius = 10;
    // This key carries no size or colour, so each burst needs a name of its own to get its own
    // shape.
    s.sprite = engine::ArtKit::Current().Shape(style, "DressUp/" + name);
    system->settings = s;
    host->AddComponent<CanvasParticles>();
    host->SetActive(false);
    return host;
}

// What Build takes from a finished kid. The two inventories list the same categories and items in
// the same order; menu has small icons for the buttons, placed has pictures as large as the
// clothes are worn.
struct KidBuilt {
    engine::GameObject* root = nullptr;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Image* face = nullptr;
    std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> menu;
    std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> placed;
};

// A kid in its underwear: legs, arms, body and head, the clothing targets over them (empty until dressed) and
// the face overlay of its expressions.
KidBuilt BuildKid(int id, engine::Transform* parent, const Table::Layout& layout) {
    // The id is not checked here; it must be a valid index into kKids, 0 or 1.
    const Table::Kid& data = Table::kKids[static_cast<std::size_t>(id)];
    KidBuilt kid;
    kid.menu = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    kid.placed = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    kid.root = SceneKit::Object(data.name, parent, {0.5f, 0.5f}, layout.kidCentre, {320, 520});
    engine::Transform* body = kid.root->GetTransform();
    const Color skin = data.skin;
    const Color rim = DressUpArt::Darker(skin, 0.85f);
    // Side -1 is the left of the screen and 1 the right, so the legs stand at x -34 and 34. Both
    // sides, and both kids, use the same sprite keys, which works because the kids' skin colours
    // are equal.
    for (const float side : {-1.0f, 1.0f}) {
        Box("Leg", body, DressUpArt::Oval("Leg", {46, 170}, skin, rim, 3), {side * 34, -140}, {46, 170});
        Box("Arm", body, DressUpArt::Oval("Arm", {40, 160}, skin, rim, 3), {side * 112, -6}, {40, 160});
        Box("Foot", body, DressUpArt::Oval("Foot", {58, 30}, skin, rim, 3), {side * 40, -222}, {58, 30});
    }
    Box("Neck", body, DressUpArt::Rect("Neck", {46, 40}, skin, 10), {0, 70}, {46, 40});
    // The kid's name is part of the key because the undershirt colours differ; a shared "Vest" key
    // would stand for two different pictures.
    Box("Vest", body, DressUpArt::Rect(std::string(data.name) + "Vest", {126, 136}, data.undershirt, 30, rim, 3),
        {0, 8}, {126, 136});
    Box("Briefs", body, DressUpArt::Rect("Briefs", {130, 56}, kUnderwear, 18, rim, 3), {0, -80}, {130, 56});
    engine::Image* head = Box("Head", body, Emoji(data.head, kHeadSize), {0, kHeadY}, {kHeadSize, kHeadSize});
    head->SetPreserveAspect(true);

    // Drawn bottom up so the shirt falls over the pants and the hat sits on the head.
    static constexpr const char* kLayers[] = {"Footwear", "Pant", "Shirt", "Handbag", "Hat"};
    // The outer loop runs over the layers, so the targets are created and listed in drawing order,
    // not menu order: the boy's become Footwear, Pant, Shirt, Hat. A category whose name is not in
    // kLayers gets no target.
    for (const char* layer : kLayers) {
        for (const Table::Category& category : data.categories) {
            if (std::string(category.name) != layer) continue;
            engine::Image* target =
                Box(std::string(category.name) + "Place", body,
                    DressUpArt::Rect("Empty", category.size, Color::Clear(), 0), category.centre, category.size);
            target->SetPreserveAspect(true);
            if (std::string(category.name) == com::Merrowin::Core::KDItemDragHandler::kFootwear) {
                // The second shoe is a child of the first, so its offset counts from there: -40 +
                // 80 = 40, the x of the right foot. It also moves and hides with the first.
                engine::Image* pair = Box(com::Merrowin::Core::KDItemDragHandler::kPair, target->GetTransform(),
                                          DressUpArt::Rect("Empty", category.size, Color::Clear(), 0),
                                          {Table::kPairOffset, 0}, category.size);
                pair->SetPreserveAspect(true);
                pair->GetTransform()->SetLocalScale({-1, 1, 1});
            }
            kid.targets.push_back(target->GetGameObject());
        }
    }
    // Added after the clothes so that it is drawn over them. It has no sprite yet and stays
    // hidden; its pictures are handed to the controller in ExpressionList.
    kid.face = Box("Expression", body, nullptr, {0, kHeadY - kFaceDrop}, {kFaceSize, kFaceSize});
    kid.face->SetPreserveAspect(true);
    kid.face->GetGameObject()->SetActive(false);

    // The inventories keep the table's category order, unlike the targets above, so match the two
    // by name and not by index.
    for (std::size_t n = 0; n < data.categories.size(); ++n) {
        const Table::Category& category = data.categories[n];
        com::Merrowin::InventoryMapper::MenuItem menuItem;
        menuItem.name = category.name;
        // Only the first category, Shirt for both kids, starts unlocked.
        menuItem.isLocked = n != 0;
        menuItem.image = Emoji(category.items[0].emoji, kMenuIconPixels);
        menuItem.ObjectAudio = Voice(category.voiceTag);
        // Copied before the sub-items are added, so both start from the same name, lock, icon and
        // voice but with an empty list. A later copy would bring the small icons along and list
        // the items twice.
        com::Merrowin::InventoryMapper::MenuItem placedItem = menuItem;
        // The longer side sets the picture size, so a 250 by 210 shirt is drawn at 250 pixels and
        // is not enlarged from a menu icon.
        const float placedPixels = std::max(category.size.x, category.size.y);
        for (const Table::Item& item : category.items) {
            menuItem.menuSubItems.push_back({item.name, Emoji(item.emoji, kMenuIconPixels)});
            placedItem.menuSubItems.push_back({item.name, Emoji(item.emoji, placedPixels)});
        }
        kid.menu->inventory.menuItems.push_back(std::move(menuItem));
        kid.placed->inventory.menuItems.push_back(std::move(placedItem));
    }
    // Both kids stand on the same spot, so each starts hidden.
    kid.root->SetActive(false);
    return kid;
}

engine::GameObject* KidCard(int id, engine::Transform* parent, Vector2 at, float size) {
    const Table::Kid& data = Table::kKids[static_cast<std::size_t>(id)];
    // Made with Picture and not Box, because Box turns raycasts off and the card has to take taps.
    // A 300-unit card gets corners of 54 and a picture of 210.
    engine::Image* card = SceneKit::Picture(
        data.name, parent,
        DressUpArt::Rect(std::string(data.name) + "Card", {size, size}, Color{1, 1, 1, 1}, size * 0.18f, kCardRim, 10),
        {0.5f, 0.5f}, at);
    SceneKit::Place(card->GetGameObject(), at, {size, size});
    Box("Picture", card->GetTransform(), Emoji(data.picker, size * 0.7f), {0, 0}, {size * 0.7f, size * 0.7f});
    card->GetGameObject()->AddComponent<engine::Button>();
    return card->GetGameObject();
}

void BuildPicker(KDSelectionPhase* picker, const Table::Layout& layout) {
    engine::Transform* root = picker->GetTransform();
    Box("Wardrobe", root, Emoji("\xF0\x9F\x91\x97", 140), layout.pickerColumn ? Vector2{0, 400} : Vector2{0, 250},
        {140, 140});
    for (int id = 0; id < static_cast<int>(Table::kKids.size()); ++id) {
        const float step = layout.pickerButton + 60;
        // The 0.5 centres exactly two cards. With a button of 300 the step is 360 and the offsets
        // are -180 and 180: x in a row, or y 140 and -220 in a column, where the minus sign puts
        // the boy on top. More kids would need another centre.
        const float offset = (static_cast<float>(id) - 0.5f) * step;
        const Vector2 at = layout.pickerColumn ? Vector2{0, -40 - offset} : Vector2{offset, -60};
        engine::GameObject* card = KidCard(id, root, at, layout.pickerButton);
        engine::GameObject* badge =
            SceneKit::Picture("RewardAd", card->GetTransform(), Emoji("\xF0\x9F\x8E\xAC", 72), {1, 1}, {-28, -28})
                ->GetGameObject();
        // The badge starts hidden, and the picker gets it through RewardAdIcons.
        badge->SetActive(false);
        // The id is copied into the handler, so each card reports its own kid. The Ref is tested
        // in case the picker is gone by the time of the tap.
        card->GetComponent<engine::Button>()->OnClick().Add([phase = engine::Ref<KDSelectionPhase>(picker), id] {
            if (phase) phase->OnItemSelected(id);
        });
        // Both lists grow once per kid, so a card and its badge share the kid's id as index.
        picker->SubMenuButtons.push_back(card);
        picker->RewardAdIcons.push_back(badge);
    }
}

KDResultPhase* BuildResult(const SceneStage& stage, const Table::Layout& layout, engine::Canvas* menuCanvas) {
    engine::GameObject* resultRoot = SceneKit::InactiveRoot("Result Phase", stage.canvas);
    auto* result = resultRoot->AddComponent<KDResultPhase>();
    // The dressed kid stands beside the popup, on a canvas above it.
    engine::GameObject* kidCanvas = SceneKit::OverlayRoot("ResultCanvas", stage.root->GetTransform());
    kidCanvas->GetComponent<engine::Canvas>()->SetSortingOrder(kResultSortingOrder);
    auto* scaler = kidCanvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The same reference size as the stage keeps resultAt in the layout's own units.
    scaler->SetReferenceResolution(layout.reference);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    kidCanvas->SetActive(true);
    engine::GameObject* anchor =
        SceneKit::Object("ItemPos", kidCanvas->GetTransform(), {0.5f, 0.5f}, layout.resultAt, {0, 0});
    // The scale sits on the anchor, so a kid put under it shrinks as a whole, to 0.8 in landscape,
    // with its clothes in place.
    anchor->GetTransform()->SetLocalScale({layout.resultScale, layout.resultScale, 1});
    result->itemPos = anchor->GetTransform();
    // This is the canvas of the clothes menu, so the menu has to be built before the result phase.
    result->popupCanvas = menuCanvas;
    return result;
}

}  // namespace

void DressUpScene::Build() {
    const auto* screen = engine::Screen::Current();
    // No screen, or a square one, gets the landscape layout.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Table::Layout& layout = portrait ? Table::kPortrait : Table::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    const SceneStage stage = SceneStage::Build(kName, kBackdrop, options);
    engine::Transform* canvas = stage.canvas;

    engine::GameObject* pickerRoot = SceneKit::InactiveRoot("Selection Phase", canvas);
    auto* picker = pickerRoot->AddComponent<KDSelectionPhase>();
    BuildPicker(picker, layout);

    engine::GameObject* decorationRoot = SceneKit::InactiveRoot(KDGameController::kDecorationPhaseName, canvas);
    auto* decoration = decorationRoot->AddComponent<KDDecorationPhase>();
    // The round stage the kid stands on.
    Box("Stage", decorationRoot->GetTransform(), DressUpArt::Oval("Stage", {460, 90}, kStage),
        layout.kidCentre + Vector2{0, -300}, {460, 90});
    engine::GameObject* inventoryObject = engine::GameObject::Create("Inventory", decorationRoot->GetTransform());
    auto* loader = inventoryObject->AddComponent<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced>();
    std::vector<com::Merrowin::BakeryArrangement::ItemPlaceHolder> targets;
    std::vector<KidBuilt> kids;
    // Each pass adds one entry to each of the four lists, which makes the kid's id the index in
    // them.
    for (int id = 0; id < static_cast<int>(Table::kKids.size()); ++id) {
        KidBuilt kid = BuildKid(id, decorationRoot->GetTransform(), layout);
        loader->inventoryMappers.push_back(kid.menu);
        loader->inventoryMapperPlacedList.push_back(kid.placed);
        // The targets are copied here before the kid is moved into the list on the next line; the
        // other order would read a moved-from vector.
        targets.push_back({Table::kKids[static_cast<std::size_t>(id)].name, kid.targets});
        kids.push_back(std::move(kid));
    }
    // The bursts and the stars play around the kid, outside its root so the result's copy carries none.
    engine::GameObject* effectsRoot =
        SceneKit::Object("Effects", decorationRoot->GetTransform(), {0.5f, 0.5f}, layout.kidCentre, {0, 0});
    std::vector<engine::Ref<engine::GameObject>> effects{
        Burst("HeartBurst", effectsRoot->GetTransform(), engine::ShapeKind::Circle, Color{1, 0.42f, 0.66f, 1}, false),
        Burst("StarBurst", effectsRoot->GetTransform(), engine::ShapeKind::Star, Color{1, 0.84f, 0.2f, 1}, false),
        Burst("BubbleBurst", effectsRoot->GetTransform(), engine::ShapeKind::Ring, Color{0.55f, 0.75f, 1, 1}, false)};
    // The looping stars are kept out of the effects list and go to the controller in a field of
    // their own.
    engine::GameObject* finalStars = Burst("FinalAreaStarEffect", effectsRoot->GetTransform(), engine::ShapeKind::Star,
                                           Color{1, 0.9f, 0.3f, 1}, true);

    // Built after the loop, so the loader already holds both kids' inventories when the menu
    // receives it.
    const DressUpMenu::Built menu = DressUpMenu::Build(decorationRoot->GetTransform(), layout, loader);
    menu.subMenu->placeHolders = targets;
    auto* scroll = menu.subMenu->subMenuItemParent->AddComponent<ScrollButtonHandler>();

    KDResultPhase* result = BuildResult(stage, layout, menu.canvas);

    engine::GameObject* seams = engine::GameObject::Create("GameSystems", stage.root->GetTransform());
    SceneSystems::Place(stage.root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(stage.root->GetTransform(), seams);
    // The controller and the decoration phase get a source each, so a clip set on one leaves the
    // other's alone.
    auto* voice = seams->AddComponent<engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    // On the systems object: the phase's own object is still hidden when its narration starts.
    auto* narration = seams->AddComponent<engine::AudioSource>();
    narration->SetPlayOnAwake(false);
    decoration->VoiceOverAudioClip = narration;
    // Boy first, then girl, in the order of the kid ids.
    decoration->DecorationAudioState = {Voice("dressup_intro_boy"), Voice("dressup_intro_girl")};

    auto* controller = seams->AddComponent<KDGameController>();
    controller->inventoryLoader = loader;
    controller->audioSource = voice;
    controller->effects = effects;
    controller->finalStarEffect = finalStars;
    controller->scrollButtonHandler = scroll;
    // Clips and faces are both filled in kExpressions order, so entry 1 of either is the same
    // expression. The clips are one list for both kids, while each kid has a face list of its own.
    for (const Table::Expression& expression : Table::kExpressions)
        controller->clips.push_back(Voice(expression.voiceTag));
    for (const KidBuilt& kid : kids) {
        controller->placeholders.emplace_back(kid.root);
        controller->ExpressionSprite.emplace_back(kid.face);
        std::vector<engine::SpritePtr> faces;
        for (const Table::Expression& expression : Table::kExpressions)
            faces.push_back(Emoji(expression.emoji, kFaceSize));
        controller->ExpressionList.push_back(std::move(faces));
    }
    controller->shakeObj = decorationRoot;
    // Init comes after the controller's other fields are filled, so a phase that reads them there
    // finds them set. The phases are listed in play order: selection, decoration, result. The
    // casts give the list a single element type.
    for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(decoration), static_cast<Phase*>(result)}) {
        phase->Init(controller);
        controller->phases.push_back(phase);
    }
    GameHUDBuilder::AddTutorial(seams, overlay);

    // Activated last, so components that start with the root find their fields already wired.
    stage.root->SetActive(true);
}
