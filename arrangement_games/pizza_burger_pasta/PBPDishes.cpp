/*
 * Builds the object tree of one dish together with its menu and placed-picture inventories. Build
 * creates the inventories and picks the dish's builder, which makes the root, draws the base
 * pictures, has Layers add the ingredient spots, and then wires the animation components. Layers
 * returns its animators in the order of the table's categories and the builders pick them by
 * index, so reordering the categories in the table means changing the indices here too.
 */
#include "arrangement_games/pizza_burger_pasta/PBPDishes.h"

#include <memory>
#include <string>

#include "activity_framework/inventory/InventoryMapper.h"
#include "arrangement_games/pizza_burger_pasta/BurgerAnim.h"
#include "arrangement_games/pizza_burger_pasta/BurgerAnimations.h"
#include "arrangement_games/pizza_burger_pasta/PBPArt.h"
#include "arrangement_games/pizza_burger_pasta/PBPTable.h"
#include "arrangement_games/pizza_burger_pasta/PastaAnim.h"
#include "arrangement_games/pizza_burger_pasta/PastaAnimations.h"
#include "arrangement_games/pizza_burger_pasta/PizzaAnimations.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using Table = PBPTable;
using InventoryMapper = com::Merrowin::InventoryMapper::InventoryMapper;

constexpr Color kBoard{0.78f, 0.55f, 0.33f, 1};
constexpr Color kDough{0.98f, 0.84f, 0.55f, 1};
constexpr Color kCrust{0.86f, 0.60f, 0.28f, 1};
constexpr Color kBun{0.93f, 0.66f, 0.30f, 1};
constexpr Color kPlate{1, 1, 1, 1};
constexpr Color kPlateRim{0.70f, 0.78f, 0.90f, 1};
constexpr Color kNoodles{0.99f, 0.88f, 0.52f, 1};
constexpr Color kGhost{1, 1, 1, 0.35f};
constexpr Color kGhostRim{1, 1, 1, 0.9f};
// The art is laid out in canvas units and shrunk as a whole: a board 440 wide measures 4.4 in the
// root's units.
constexpr float kArtScale = 1.0f / BurgerAnim::kDishUnit;
// Where the top bun waits beside the burger until it flies.
constexpr Vector2 kTopBunPark{340, 80};

// Every clip a layer may be asked for; each plays the same little pop on its layer.
constexpr const char* kClips[] = {
    "RedAnimation",           "YellowAnimation",        "GreenAnimation",          "PepperAnimation",
    "MixVeg1Animation",       "MixVeg2Animation",       "OlivesAnimation",         "Veg1Animation",
    "Veg2Animation",          "Veg3Animation",          "Veg4Animation",           "Veg5Animation",
    "CrispyPattyAnimation",   "VegPattyAnimation",      "NonvegPattyAnimation",    "SpicyPattyAnimation",
    "ChedderAnimation",       "MozzrillaAnimation",     "PermesanAnimation",       "TopBunAnimation",
    "PepperPasthaAnimation",  "Veg1PasthaAnimation",    "Veg2PasthaAnimation",     "OlivesPasthaAnimation",
    "ChedderPasthaAnimation", "MozrilaPasthaAnimation", "PermesanPasthaAnimation", "ChickenAnimation",
    "CornAnimation",          "PanneerAnimation",       "SalamiAnimation"};

// Adds a picture at an offset from the middle of its parent. Raycasts are switched off for
// everything made here, and that includes the ingredient spots handed out as targets.
engine::Image* Box(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 centre,
                   Vector2 size) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, centre);
    SceneKit::Place(image->GetGameObject(), centre, size);
    image->SetRaycastTarget(false);
    return image;
}

// Gives a layer an Idle state and one state for each name in kClips, all with the same scale
// curve: 1, up to 1.18 at 0.2, down to 0.94 at 0.4 and back to 1 at 0.6. Every layer gets the full
// list whichever dish it belongs to, so a new clip name has to be added to kClips as well as to
// the dish's AnimatorFor.
engine::Animator* AddClips(engine::GameObject* layer) {
    auto states = std::make_shared<engine::AnimatorController>();
    states->states.push_back({"Idle"});
    for (const char* clip : kClips) {
        std::vector<engine::AnimationTrack> tracks{engine::AnimationTrack::Scale(
            "", {{0, {1, 1, 1}}, {0.2, {1.18f, 1.18f, 1}}, {0.4, {0.94f, 0.94f, 1}}, {0.6, {1, 1, 1}}})};
        states->states.push_back({clip, std::make_shared<engine::AnimationClip>(clip, std::move(tracks))});
    }
    auto* animator = layer->AddComponent<engine::Animator>();
    animator->SetController(states);
    // Still until an ingredient lands.
    animator->SetEnabled(false);
    return animator;
}

// The layers of a dish: an empty spot each, which the category's placed picture fills.
std::vector<engine::Animator*> Layers(const Table::Dish& data, engine::Transform* art, PBPDishes::Dish& built,
                                      const std::vector<Vector2>& offsets) {
    // Each round adds one entry to the menu, the placed inventory, the targets and the animators,
    // so the same index means the same category in all four.
    std::vector<engine::Animator*> animators;
    for (std::size_t n = 0; n < data.categories.size(); ++n) {
        const Table::Category& category = data.categories[n];
        com::Merrowin::InventoryMapper::MenuItem menuItem;
        menuItem.name = category.name;
        // Only the first category starts unlocked.
        menuItem.isLocked = n != 0;
        menuItem.image = PBPArt::Emoji(category.emoji, PBPDishes::kMenuIconPixels);
        if (auto voice = AudioController::AudioClips.find(category.voiceTag);
            voice != AudioController::AudioClips.end())
            menuItem.ObjectAudio = voice->second;
        // Copied before the sub-items are added: both entries share the name, lock, icon and
        // voice, but each gets its own pictures. The menu's are of one fixed icon size, the placed
        // ones follow the size of the category's layer.
        com::Merrowin::InventoryMapper::MenuItem placedItem = menuItem;
        for (const Table::Item& item : category.items) {
            menuItem.menuSubItems.push_back({item.name, PBPArt::MenuIcon(item, PBPDishes::kMenuIconPixels)});
            placedItem.menuSubItems.push_back({item.name, PBPArt::Placed(item, category.size)});
        }
        built.menu->inventory.menuItems.push_back(std::move(menuItem));
        built.placed->inventory.menuItems.push_back(std::move(placedItem));
        // A missing offset counts as zero, so the list may be shorter than the categories; the
        // builders here pass it empty.
        const Vector2 at = category.at + (n < offsets.size() ? offsets[n] : Vector2{});
        // The sauce's spot is a circle measured by its width alone. Other spots are rounded
        // rectangles whose corner follows the shorter side: 300 by 60 gives 60 * 0.3 = 18.
        engine::SpritePtr ghost = std::string(category.name) == "Sauce"
                                      ? PBPArt::Circle("Ghost", category.size.x, kGhost, kGhostRim, 5)
                                      : PBPArt::Rect("Ghost", category.size, kGhost,
                                                     std::min(category.size.x, category.size.y) * 0.3f, kGhostRim, 5);
        engine::Image* spot = Box(category.name, art, std::move(ghost), at, category.size);
        // A placed picture can have other proportions than its spot, such as a square cube in a
        // wide layer, and must not be stretched to fit.
        spot->SetPreserveAspect(true);
        built.targets.push_back(spot->GetGameObject());
        animators.push_back(AddClips(spot->GetGameObject()));
    }
    return animators;
}

// Returns the unscaled root, which carries the dish's components, and hands back through `art` the
// scaled child under which the pictures go. Anything placed in canvas units has to be a child of
// the latter, or it comes out a hundred times too large.
engine::GameObject* Root(const Table::Dish& data, engine::Transform* parent, engine::Transform** art) {
    engine::GameObject* root = SceneKit::Object(data.name, parent, {0.5f, 0.5f}, {0, 0}, {4, 4});
    engine::GameObject* drawn = SceneKit::Object("Art", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    drawn->GetTransform()->SetLocalScale({kArtScale, kArtScale, 1});
    *art = drawn->GetTransform();
    return root;
}

// Expects the table's first dish to have the sauce as category 0 and the vegetables as category 1.
void BuildPizza(PBPDishes::Dish& built, engine::Transform* parent) {
    const Table::Dish& data = Table::kDishes[0];
    engine::Transform* art = nullptr;
    built.root = Root(data, parent, &art);
    Box("Board", art, PBPArt::Circle("Board", 440, kBoard, PBPArt::Darker(kBoard), 10), {0, 0}, {440, 440});
    Box("Dough", art, PBPArt::Circle("Dough", 380, kDough, kCrust, 22), {0, 0}, {380, 380});
    const std::vector<engine::Animator*> layers = Layers(data, art, built, {});
    // The clips play from the sauce layer's component.
    auto* clips = built.targets[0]->AddComponent<PizzaAnimations>();
    clips->Sauce = layers[0];
    clips->Vegetable = layers[1];
    built.smoke = PBPDishes::Steam("PizzaSmoke", art, 0, 120);
}

// Expects the vegetables, the patty and the cheese as categories 0, 1 and 2. The bottom bun, the
// layers and the bun's final spot are children of the base and move with it; the plate, the top
// bun and the waypoints stay on the art.
void BuildBurger(PBPDishes::Dish& built, engine::Transform* parent) {
    const Table::Dish& data = Table::kDishes[1];
    engine::Transform* art = nullptr;
    built.root = Root(data, parent, &art);
    Box("Plate", art, PBPArt::Circle("BurgerPlate", 440, kPlate, kPlateRim, 10), {0, -150}, {440, 120});
    // The base is built at -70 and this marker stands at -40, so bringing the base to it raises
    // the whole stack by 30.
    engine::GameObject* baseHome = SceneKit::Object("BurgerBaseOldPos", art, {0.5f, 0.5f}, {0, -40}, {4, 4});
    engine::GameObject* base = SceneKit::Object("BurgerBase", art, {0.5f, 0.5f}, {0, -70}, {400, 400});
    engine::Transform* stack = base->GetTransform();
    Box("Bottom Bun", stack, PBPArt::Rect("BottomBun", {330, 80}, kBun, 36, PBPArt::Darker(kBun), 6), {0, -100},
        {330, 80});
    const std::vector<engine::Animator*> layers = Layers(data, stack, built, {});
    // Its height in the art depends on the base: 150 - 70 = 80 as built, and 150 - 40 = 110 once
    // the base stands at its marker. The last waypoint lies at that 110, so the snap at the end of
    // the flight is not seen.
    engine::GameObject* finalPos = SceneKit::Object("TopBunOldFinalPos", stack, {0.5f, 0.5f}, {0, 150}, {4, 4});
    // The top bun flies as a whole; its picture bobs inside it, so the lift never fights the flight.
    engine::GameObject* top = SceneKit::Object("Top Bun", art, {0.5f, 0.5f}, kTopBunPark, {330, 140});
    engine::Image* bun = Box("Bun", top->GetTransform(),
                             PBPArt::Rect("TopBun", {330, 140}, kBun, 66, PBPArt::Darker(kBun), 6), {0, 0}, {330, 140});
    for (const Vector2 seed : {Vector2{-80, 30}, Vector2{0, 45}, Vector2{80, 30}, Vector2{-40, 5}, Vector2{40, 5}}) {
        Box("Seed", bun->GetTransform(), PBPArt::Rect("Seed", {22, 12}, Color{1, 0.97f, 0.85f, 1}, 6), seed, {22, 12});
    }
    // The landing searches for an object named "Top Bun" and takes the BurgerAnimations on it, so
    // this component has to sit here, although the animator it plays is on the picture inside.
    auto* topClips = top->AddComponent<BurgerAnimations>();
    topClips->TopBun = AddClips(bun->GetGameObject());
    // The layers' own component. Having Vegetables set, it takes over Instance in Start even if
    // the top bun's component started first.
    auto* clips = built.targets[0]->AddComponent<BurgerAnimations>();
    clips->Vegetables = layers[0];
    clips->Patty = layers[1];
    clips->Cheese = layers[2];

    auto* burger = built.root->AddComponent<BurgerAnim>();
    burger->topBun = top->GetTransform();
    burger->topBunPicture = bun->GetTransform();
    // The bobbing moves these same spots that the clips animate; the two can run together because
    // one changes the height and the other only the scale.
    burger->vegetable = built.targets[0]->GetTransform();
    burger->patty = built.targets[1]->GetTransform();
    burger->cheese = built.targets[2]->GetTransform();
    burger->TopBunOldFinalPos = finalPos->GetTransform();
    burger->BurgerBase = base;
    burger->BurgerBaseOldPos = baseHome;
    // The bun's flight: up from its spot, over and down onto the stack's final place (after the base's move).
    for (const Vector2 point : {kTopBunPark, Vector2{220, 260}, Vector2{60, 200}, Vector2{0, 110}}) {
        // The first point is the bun's parking place, so the flight begins without a jump. The
        // points are children of the scaled art, and the flight reads their world positions only
        // when it starts.
        burger->waypoints.push_back(SceneKit::Object("Waypoint", art, {0.5f, 0.5f}, point, {4, 4})->GetTransform());
    }
    burger->SmokeParticle = PBPDishes::Steam("SmokeParticle", art, -120, 40);
    // Switched on by the landing of the top bun. It is also handed out as the dish's smoke, so
    // both references mean one object.
    burger->SmokeAnimation = PBPDishes::Steam("SmokeAnimation", art, 0, 200);
    built.smoke = burger->SmokeAnimation.Get();
}

// Expects the sauce, the vegetables, the cheese and the toppings as categories 0 to 3.
void BuildPasta(PBPDishes::Dish& built, engine::Transform* parent) {
    const Table::Dish& data = Table::kDishes[2];
    engine::Transform* art = nullptr;
    built.root = Root(data, parent, &art);
    Box("Plate", art, PBPArt::Circle("PastaPlate", 440, kPlate, kPlateRim, 14), {0, 0}, {440, 440});
    // Many shallow points, with the inner radius at 92 percent of the outer, give the nest a wavy
    // rim instead of a visible star.
    engine::ShapeStyle nest;
    nest.kind = engine::ShapeKind::Star;
    nest.width = nest.height = 330;
    nest.points = 28;
    nest.innerRatio = 0.92f;
    nest.fill = kNoodles;
    nest.outline = PBPArt::Darker(kNoodles, 0.85f);
    nest.outlineWidth = 5;
    Box("Noodles", art, engine::ArtKit::Current().Shape(nest, "PBP/Noodles"), {0, 0}, {330, 330});
    const std::vector<engine::Animator*> layers = Layers(data, art, built, {});
    // The clips play from the vegetable layer's component.
    auto* clips = built.targets[1]->AddComponent<PastaAnimations>();
    clips->Sauce = layers[0];
    clips->Vegetables = layers[1];
    clips->Cheese = layers[2];
    clips->Toppings = layers[3];
    built.smoke = PBPDishes::Steam("PastaSmoke", art, 0, 130);
    auto* pasta = built.root->AddComponent<PastaAnim>();
    pasta->cheese = built.targets[2]->GetTransform();
    // A second emitter at the same place as the dish's smoke, so PastaAnim has a particle system
    // of its own. Its object also starts inactive, and the particles cannot show until it is
    // activated.
    engine::GameObject* steam = PBPDishes::Steam("ServedSteam", art, 0, 130);
    pasta->particle = steam->GetComponent<engine::ParticleSystem>();
}

}  // namespace

engine::GameObject* PBPDishes::Steam(const char* name, engine::Transform* parent, float x, float y) {
    engine::GameObject* steam = engine::RectTransform::CreateObject(name, parent, false);
    steam->GetTransform()->SetLocalPosition({x, y, 0});
    engine::ParticleSettings s;
    s.looping = true;
    s.duration = 2.0;
    s.startLifetime = {1.2f, 1.8f};
    s.startSpeed = {60.0f, 100.0f};
    s.startSize = {36.0f, 60.0f};
    s.rateOverTime = 7.0f;
    s.shape.kind = engine::EmitterShapeKind::Cone;
    s.shape.angle = 18.0f;
    s.shape.radius = 60.0f;
    // Each puff fades in over the first quarter of its life and then out to nothing, so none
    // appears or vanishes abruptly.
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, Color(1, 1, 1, 0)}, {0.25f, Color(1, 1, 1, 0.8f)}, {1.0f, Color(1, 1, 1, 0)}};
    s.sprite = PBPArt::Circle("Steam", 64, Color{1, 1, 1, 1});
    steam->AddComponent<engine::ParticleSystem>()->settings = s;
    steam->AddComponent<CanvasParticles>();
    // Handed out switched off; the steam shows only once its object is set active.
    steam->SetActive(false);
    return steam;
}

// Dish 0 is the pizza and 1 the burger; every other number, negative ones included, gives the
// pasta. The inventories must exist before a builder runs, because Layers writes straight into
// them.
PBPDishes::Dish PBPDishes::Build(int dish, engine::Transform* parent) {
    Dish built;
    built.menu = std::make_shared<InventoryMapper>();
    built.placed = std::make_shared<InventoryMapper>();
    if (dish == 0) {
        BuildPizza(built, parent);
    } else if (dish == 1) {
        BuildBurger(built, parent);
    } else {
        BuildPasta(built, parent);
    }
    return built;
}
