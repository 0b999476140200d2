/*
 * Makes the contents of the shops: the two inventories, the watering close-up, the panel of vase
 * looks, and each shop's walls and pots. A pot is a ghost outline whose children are the drop
 * targets, named by category and pot number and invisible until something lands there. Positions
 * and sizes are shares of the pot, stage or close-up box, so one set of numbers serves both
 * layouts. The close-up and the vase panel are built first and passed to each shop, whose pots
 * keep pointers to them.
 */
#include "arrangement_games/flower_shop/FlowerShopStages.h"

#include <string>

#include "activity_framework/inventory/InventoryMapper.h"
#include "activity_framework/placeholders/CommonPlaceHolder.h"
#include "arrangement_games/flower_shop/FlowerPlaceholder.h"
#include "arrangement_games/flower_shop/FlowerPotDataController.h"
#include "arrangement_games/flower_shop/FlowerShopArt.h"
#include "arrangement_games/flower_shop/OpenVaseSelection.h"
#include "arrangement_games/flower_shop/VasePanel.h"
#include "arrangement_games/flower_shop/WaterPlaceholder.h"
#include "arrangement_games/flower_shop/WaterSprayAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using Table = FlowerShopTable;
using com::Merrowin::InventoryMapper::InventoryMapper;
using com::Merrowin::InventoryMapper::MenuItem;

constexpr int kMenuIconPixels = 96;
constexpr int kCloseUpSortingOrder = 70;  // above the menu, below the overlay's buttons
constexpr Color kGhost{1, 1, 1, 0.45f};
constexpr Color kGhostRim{1, 1, 1, 0.95f};
constexpr Color kPanel{1.0f, 0.97f, 0.92f, 1};
constexpr Color kPanelRim{0.90f, 0.45f, 0.60f, 1};
// Set on each message card of a pot, so the cards can be told apart by tag.
constexpr const char* kCardTag = "FlowerMessageCard";
// The looks a vase can take in the panel.
constexpr const char* kVaseLooks[] = {"\xF0\x9F\x8F\xBA", "\xF0\x9F\xA7\xBA", "\xF0\x9F\xAB\x99", "\xF0\x9F\xAA\xA3"};

// Where the parts of a pot sit in its box, as fractions of the box.
constexpr Vector2 kVaseAt{0, -0.22f}, kVaseSize{0.78f, 0.50f};
// The flower reaches from -0.08 to 0.48 of the pot's height and the vase from -0.47 to 0.03, so
// they overlap by 0.11 and the stems end inside the vase.
constexpr Vector2 kFlowerAt{0, 0.20f}, kFlowerSize{0.86f, 0.56f};
constexpr Vector2 kCardAt{0, -0.36f};
constexpr Vector2 kWaterAt{0, 0.40f};

// Turns shares into units, axis by axis: {0.78, 0.50} of a 200 by 300 pot is {156, 150}.
Vector2 Scaled(Vector2 share, Vector2 size) { return {share.x * size.x, share.y * size.y}; }

// A centred picture of a fixed size that lets touches through. Parts that must be tapped or must
// block taps turn the raycast on again afterwards. The sprite may be null when it is filled in
// later.
engine::Image* Box(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 centre,
                   Vector2 size) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, centre);
    SceneKit::Place(image->GetGameObject(), centre, size);
    image->SetRaycastTarget(false);
    return image;
}

// Finds a category by the text of its name. An unknown name yields the first category instead of
// an error, so a misspelt name shows up as wrong items. The reference points into the table and
// stays valid.
const Table::Category& CategoryNamed(const char* name) {
    for (const Table::Category& category : Table::kCategories) {
        if (std::string_view(category.name) == name) return category;
    }
    return Table::kCategories.front();
}

// A target that shows its children: decorations, cards or the watering.
engine::Image* ChildTarget(const std::string& name, engine::Transform* pot, Vector2 at, Vector2 size) {
    // Clear picture and zero alpha together keep the target itself invisible, while its children
    // draw with their own alpha.
    engine::Image* target = Box(name, pot, FlowerShopArt::Clear(), at, size);
    target->SetAlpha(0);
    return target;
}

// Prepares the decorations of one pot in advance, hidden and named after their items, so that
// placing one only takes switching it on.
void Decorations(engine::Image* target, Vector2 pot) {
    const Table::Category& decorations = CategoryNamed(Table::kDecorations);
    // One spot per decoration as shares of the pot, indexed without a check, so a further item in
    // the table needs a further spot here.
    const Vector2 spots[] = {{0, -0.20f}, {-0.36f, 0.34f}, {0.36f, 0.02f}};
    for (std::size_t n = 0; n < decorations.items.size(); ++n) {
        // The first decoration is a little larger: 72 units on a 200-unit pot, against 60 for the
        // rest.
        const float size = pot.x * (n == 0 ? 0.36f : 0.30f);
        engine::Image* item =
            Box(decorations.items[n].name, target->GetTransform(),
                FlowerShopArt::Emoji(decorations.items[n].emoji, size), Scaled(spots[n], pot), {size, size});
        item->GetGameObject()->SetActive(false);
    }
}

// Makes the pot's message cards, hidden and tilted, and lists them twice: on the drop target and
// in the returned vector, which the watering uses to find the same objects.
std::vector<engine::Ref<engine::GameObject>> Cards(CommonPlaceHolder* target, Vector2 pot) {
    const Table::Category& cards = CategoryNamed(Table::kCards);
    std::vector<engine::Ref<engine::GameObject>> made;
    // The number of cards follows the angles, so the category needs at least as many items as
    // there are angles.
    for (std::size_t n = 0; n < Table::kCardAngles.size(); ++n) {
        const float size = pot.x * 0.34f;
        // The first card goes to the right of the pot and the other to the left, the order in
        // which BuildCloseUp creates its card slots.
        engine::Image* card =
            Box(cards.items[n].name, target->GetTransform(), FlowerShopArt::Emoji(cards.items[n].emoji, size),
                {(n == 0 ? 0.36f : -0.36f) * pot.x, 0}, {size, size});
        card->GetTransform()->SetLocalEulerAngles({0, 0, Table::kCardAngles[n]});
        card->GetGameObject()->SetTag(kCardTag);
        card->GetGameObject()->SetActive(false);
        target->subItemList.push_back(card->GetGameObject());
        made.push_back(card->GetGameObject());
    }
    return made;
}

}  // namespace

std::shared_ptr<InventoryMapper> FlowerShopStages::MenuInventory() {
    auto menu = std::make_shared<InventoryMapper>();
    for (const Table::Category& category : Table::kCategories) {
        MenuItem item;
        item.name = category.name;
        // Only the first category starts open. The test compares addresses, so `category` must
        // stay a reference: a copy would never match and would leave the first one locked too.
        item.isLocked = &category != &Table::kCategories.front();
        // The category button borrows the picture of its first item, so that slot must be filled.
        item.image = FlowerShopArt::MenuIcon(category.items[0], kMenuIconPixels);
        // Looked up with find so that a missing voice adds no empty entry to the clips; the
        // category then keeps its default audio.
        if (auto voice = AudioController::AudioClips.find(category.voiceTag);
            voice != AudioController::AudioClips.end())
            item.ObjectAudio = voice->second;
        for (const Table::Item& sub : category.items) {
            // A slot without a name is empty and gets no button.
            if (sub.name) item.menuSubItems.push_back({sub.name, FlowerShopArt::MenuIcon(sub, kMenuIconPixels)});
        }
        menu->inventory.menuItems.push_back(std::move(item));
    }
    return menu;
}

// The counterpart of MenuInventory: the same categories and item names in the same order, but with
// the pictures shown after a drop, in the size of their target.
std::shared_ptr<InventoryMapper> FlowerShopStages::PlacedInventory(const FlowerShopTable::Layout& layout) {
    auto placed = std::make_shared<InventoryMapper>();
    for (const Table::Category& category : Table::kCategories) {
        MenuItem item;
        item.name = category.name;
        const std::string_view name = category.name;
        // Walls fill the stage and vases their part of the pot. The remaining categories get the
        // flower's size, which matters only for those whose picture appears on the target itself.
        const Vector2 size = name == Table::kBackground ? layout.stageSize
                             : name == Table::kVases    ? Scaled(kVaseSize, layout.potSize)
                                                        : Scaled(kFlowerSize, layout.potSize);
        for (const Table::Item& sub : category.items) {
            if (sub.name) item.menuSubItems.push_back({sub.name, FlowerShopArt::Placed(category, sub, size)});
        }
        placed->inventory.menuItems.push_back(std::move(item));
    }
    return placed;
}

// Builds the single close-up that the pots share. Its pictures start without sprites, because they
// depend on which pot is being watered.
FlowerShopStages::CloseUp FlowerShopStages::BuildCloseUp(engine::Transform* sceneRoot,
                                                         const FlowerShopTable::Layout& layout) {
    CloseUp closeUp;
    closeUp.root = SceneKit::OverlayRoot("WaterSprayCanvas", sceneRoot, Color{0.10f, 0.20f, 0.35f, 0.55f});
    closeUp.root->GetComponent<engine::Canvas>()->SetSortingOrder(kCloseUpSortingOrder);
    auto* scaler = closeUp.root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(layout.reference);
    // The same scaling rule as the photo canvas in the scene, so `box` is measured in units of the
    // layout's reference.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    engine::Transform* root = closeUp.root->GetTransform();
    const float box = layout.closeUp;
    Box("CloseUpCard", root, FlowerShopArt::Rect("CloseUp", {box, box}, kPanel, 48, Color{0.45f, 0.70f, 0.95f, 1}, 10),
        {0, 0}, {box, box});
    // In a box of 500 the flower spans -70 to 210 and the pot -220 to 20, so they overlap as in
    // the shop. The pot is added later and lies in front of the stems.
    closeUp.flower = Box("Flower", root, nullptr, {0, box * 0.14f}, {box * 0.56f, box * 0.56f});
    closeUp.pot = Box("Pot", root, nullptr, {0, -box * 0.2f}, {box * 0.48f, box * 0.48f});
    closeUp.deco = Box("Decoration", root, nullptr, {0, -box * 0.2f}, {box * 0.2f, box * 0.2f});
    closeUp.deco->GetGameObject()->SetActive(false);
    // Right slot first, then left, so slot 0 belongs to the card on the pot's right. The tilts
    // mirror each other.
    for (const float side : {1.0f, -1.0f}) {
        engine::Image* slot =
            Box("CardSlot", root, nullptr, {side * box * 0.34f, -box * 0.3f}, {box * 0.2f, box * 0.2f});
        slot->GetTransform()->SetLocalEulerAngles({0, 0, side > 0 ? -10.0f : 10.0f});
        slot->GetGameObject()->SetActive(false);
        closeUp.cards.push_back(slot);
    }
    Box("Can", root, FlowerShopArt::Emoji("\xF0\x9F\x9A\xBF", box * 0.24f), {box * 0.3f, box * 0.4f},
        {box * 0.24f, box * 0.24f});
    // Starts at the lower left of the can: in a box of 500 the can covers 90 to 210 across and 140
    // to 260 up, and the spray sits at 110, 165.
    engine::GameObject* sprayObject =
        SceneKit::Object("SprayAnimator", root, {0.5f, 0.5f}, {box * 0.22f, box * 0.33f}, {box * 0.2f, box * 0.2f});
    engine::GameObject* particles = FlowerShopArt::Spray(sprayObject->GetTransform(), box * 0.14f);
    closeUp.spray = sprayObject->AddComponent<WaterSprayAnimator>();
    closeUp.spray->_particleSystem = particles->GetComponent<engine::ParticleSystem>();
    // The animator is given its own object's transform here, not that of the flower picture.
    closeUp.spray->_flowerTransform = sprayObject->GetTransform();
    closeUp.spray->_animDuration = Table::kProfile.wateringSeconds;
    // Switched off once its fields are set, so the spray does not run before a pot is watered.
    sprayObject->SetActive(false);
    return closeUp;
}

// One hidden panel with a button per vase look, shared by the pots of all shops.
engine::GameObject* FlowerShopStages::BuildVasePanel(engine::Transform* menuLayer,
                                                     const FlowerShopTable::Layout& layout) {
    const float button = layout.subMenuButton;
    // Four buttons with five gaps of 24: 520 by 160 for 100-unit buttons. The 4 has to change
    // together with kVaseLooks.
    const Vector2 size{button * 4 + 24 * 5, button + 60};
    engine::Image* panel =
        Box("VasePanel", menuLayer, FlowerShopArt::Rect("VasePanel", size, kPanel, 40, kPanelRim, 8), {0, 0}, size);
    // Box turned touches off; here they are wanted, so that taps between the buttons do not reach
    // what lies behind the panel.
    panel->SetRaycastTarget(true);
    auto* looks = panel->GetGameObject()->AddComponent<VasePanel>();
    for (std::size_t n = 0; n < std::size(kVaseLooks); ++n) {
        engine::SpritePtr sprite = FlowerShopArt::Emoji(kVaseLooks[n], button * 0.8f);
        // The 1.5 centres four buttons: with 100 units each they sit at -186, -62, 62 and 186,
        // which leaves 24 at both ends of the panel.
        engine::Button* look =
            SceneKit::PictureButton("VaseLook" + std::to_string(n + 1), panel->GetTransform(), sprite, {0.5f, 0.5f},
                                    {(static_cast<float>(n) - 1.5f) * (button + 24), 0});
        SceneKit::Place(look->GetGameObject(), {(static_cast<float>(n) - 1.5f) * (button + 24), 0}, {button, button});
        // The sprite is captured by value, so each button passes on exactly the picture it shows.
        look->OnClick().Add([panelRef = engine::Ref<VasePanel>(looks), sprite] {
            if (panelRef) panelRef->OnButtonClick(sprite);
        });
    }
    panel->GetGameObject()->SetActive(false);
    return panel->GetGameObject();
}

FlowerShopStages::Shop FlowerShopStages::Build(int shopId, engine::Transform* parent,
                                               const FlowerShopTable::Layout& layout, const CloseUp& closeUp,
                                               engine::GameObject* vasePanel) {
    // Neither index is checked: `shopId` must be in the table, and the layout must have a position
    // for each of the shop's pots.
    const Table::Shop& data = Table::kShops[static_cast<std::size_t>(shopId)];
    Shop shop;
    shop.group = SceneKit::Object(data.name, parent, {0.5f, 0.5f}, layout.stageCentre, layout.stageSize);
    engine::Transform* group = shop.group->GetTransform();
    const Vector2 stage = layout.stageSize;

    // The walls take the child's colour; the counter, the shelf and the sign stay.
    engine::Image* walls =
        Box(Table::kBackground, group, FlowerShopArt::Rect(std::string(data.name) + "Walls", stage, data.wall, 36),
            {0, 0}, stage);
    // The walls are target 0. After them come five targets per pot, so those of pot n start at 1 +
    // 5n, for example at 6 for pot 1.
    shop.targets.push_back(walls->GetGameObject());
    const Vector2 counter{stage.x * 0.96f, stage.y * 0.16f};
    // Stands 8 units above the stage's lower edge. On a 1000 by 600 stage it is 960 by 96 with its
    // centre at -244.
    Box("Counter", group, FlowerShopArt::Rect(std::string(data.name) + "Counter", counter, data.counter, 20),
        {0, -stage.y * 0.5f + counter.y * 0.5f + 8}, counter);
    const float sign = stage.y * 0.16f;
    Box("Sign", group, FlowerShopArt::Emoji(data.emoji, sign), {0, stage.y * 0.5f - sign * 0.7f}, {sign, sign});
    // Portrait shops have pots where the bouquets would hang.
    for (const float side : {-1.0f, 1.0f}) {
        if (stage.x < stage.y) break;
        Box("Bouquet", group, FlowerShopArt::Emoji("\xF0\x9F\x92\x90", sign * 0.8f),
            {side * stage.x * 0.34f, stage.y * 0.5f - sign * 0.7f}, {sign * 0.8f, sign * 0.8f});
    }

    const Vector2 potSize = layout.potSize;
    for (int n = 0; n < data.pots; ++n) {
        const std::string id = std::to_string(n);
        const Vector2 at = layout.pots[static_cast<std::size_t>(n)];
        // The outline is also the parent of the pot's parts, so it must stay active; hiding it
        // means disabling its image and not the object.
        engine::Image* highlight =
            Box("Pot" + id, group, FlowerShopArt::Rect("PotGhost", potSize, kGhost, potSize.x * 0.18f, kGhostRim, 6),
                at, potSize);
        engine::Transform* pot = highlight->GetTransform();
        auto* potData = highlight->GetGameObject()->AddComponent<FlowerPotDataController>();
        shop.pots.push_back(highlight->GetGameObject());

        // Added before the vase, so the vase is drawn over the ends of the stems.
        engine::Image* flower = Box(std::string(Table::kFlowers) + id, pot, FlowerShopArt::Clear(),
                                    Scaled(kFlowerAt, potSize), Scaled(kFlowerSize, potSize));
        flower->SetAlpha(0);
        flower->SetPreserveAspect(true);
        flower->GetGameObject()->AddComponent<CommonPlaceHolder>();

        engine::Image* vase = Box(std::string(Table::kVases) + id, pot, FlowerShopArt::Clear(),
                                  Scaled(kVaseAt, potSize), Scaled(kVaseSize, potSize));
        vase->SetAlpha(0);
        vase->SetPreserveAspect(true);
        // The vase takes touches again, because its button needs them for opening the panel of
        // looks.
        vase->SetRaycastTarget(true);
        auto* vaseTarget = vase->GetGameObject()->AddComponent<CommonPlaceHolder>();
        // The outline goes once a vase stands in it; the blink brings it back for a while.
        vaseTarget->disableImage = highlight;
        auto* restyle = vase->GetGameObject()->AddComponent<OpenVaseSelection>();
        restyle->img = vase;
        // Pots hold the same panel but each its own vase image, which tells whose look is to
        // change.
        restyle->panel = vasePanel;
        vase->GetGameObject()->AddComponent<engine::Button>()->OnClick().Add(
            [ref = engine::Ref<OpenVaseSelection>(restyle)] {
                if (ref) ref->OpenPanel();
            });

        // Centred and as large as the pot, so the spots in Decorations count from the pot's
        // middle.
        engine::Image* decorations = ChildTarget(std::string(Table::kDecorations) + id, pot, {0, 0}, potSize);
        decorations->GetGameObject()->AddComponent<FlowerPlaceholder>();
        Decorations(decorations, potSize);

        engine::Image* cards =
            ChildTarget(std::string(Table::kCards) + id, pot, Scaled(kCardAt, potSize), {potSize.x, potSize.x * 0.4f});
        auto* cardTarget = cards->GetGameObject()->AddComponent<CommonPlaceHolder>();
        std::vector<engine::Ref<engine::GameObject>> cardObjects = Cards(cardTarget, potSize);

        // A strip above the flower's centre, half as high as the pot is wide.
        engine::Image* water = ChildTarget(std::string(Table::kWatering) + id, pot, Scaled(kWaterAt, potSize),
                                           {potSize.x, potSize.x * 0.5f});
        water->GetGameObject()->AddComponent<FlowerPlaceholder>();
        // Carries the item's own name and sits inside the target, like the decorations. It has no
        // picture; it exists for the component that runs the watering.
        engine::GameObject* watering =
            SceneKit::Object(Table::kWateringCan, water->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
        // Hidden before the component is added, so the watering cannot start while its fields are
        // still empty.
        watering->SetActive(false);
        auto* waterer = watering->AddComponent<WaterPlaceholder>();
        // The fields starting with `_this` point to this pot's own parts, the others to the shared
        // close-up that displays them.
        waterer->_waterSprayOverlay = closeUp.root;
        waterer->_thisPot = vase;
        waterer->_thisFlower = flower;
        // Works only after Decorations has created the children, and it takes in the hidden ones,
        // which at this point is all of them.
        for (engine::Transform* child : decorations->GetTransform()->Children())
            waterer->_thisDeco.push_back(child->GetGameObject());
        waterer->_thisMessage = cardObjects;
        waterer->_pot = closeUp.pot;
        waterer->_flower = closeUp.flower;
        waterer->_Decco = closeUp.deco;
        waterer->_MesageCard = closeUp.cards;
        waterer->spray = closeUp.spray;

        potData->MyPotObj = vase->GetGameObject();
        potData->MyFlowerObj = flower->GetGameObject();
        potData->OptionalItemsObj = decorations->GetGameObject();
        // This order fixes the place of each target in the shop's list, so a new kind of target
        // shifts those of the following pots.
        for (engine::Image* target : {flower, vase, decorations, cards, water})
            shop.targets.push_back(target->GetGameObject());
    }
    return shop;
}
