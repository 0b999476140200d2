/*
 * Builds one treat from its table row in three forms: the group that is decorated, two inventories
 * and a display for the result. One pass over the categories makes a menu entry, a placed entry
 * and a drop spot for each, in the same order, so position n means the same category in all three.
 * The spots then receive their animation clips by that position. The display repeats the parts at
 * a hundredth of the size and in front-to-back order, while the group is built from back to front.
 */
#include "arrangement_games/icecream_maker/IcecreamTreats.h"

#include <string>

#include "activity_framework/inventory/InventoryMapper.h"
#include "arrangement_games/icecream_maker/IceCandyAnimations.h"
#include "arrangement_games/icecream_maker/IceConeAnimations.h"
#include "arrangement_games/icecream_maker/IcecreamArt.h"
#include "arrangement_games/icecream_maker/StrawberryIceAnimation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using Table = IcecreamTable;
using Draw = Table::Draw;

constexpr int kMenuIconPixels = 96;
constexpr float kGhostAlpha = 0.6f;
// Canvas units of one world unit, the result display's unit.
constexpr float kDisplayUnit = 100;
constexpr Vector2 kTreatSize{520, 620};
constexpr Color kShadow{0.2f, 0.2f, 0.35f, 0.18f};

// The sprite is placed first and then given an explicit size, so the size asked for counts, not
// the sprite's own. Raycasts are off for all parts and spots built here.
engine::Image* Box(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 centre,
                   Vector2 size) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, centre);
    SceneKit::Place(image->GetGameObject(), centre, size);
    image->SetRaycastTarget(false);
    return image;
}

// The parts that are no drop spot: the shadow or stand, and the treat itself.
struct Part {
    const char* name;
    engine::SpritePtr sprite;
    Vector2 centre;
    Vector2 size;
    float turn = 0;
};

// The parts are listed back to front, which is the order the group adds them in. Ids other than
// the cone's and the lolly's get the cup base. The name "CupBase" is looked up again for the
// stripes and for the drawing order, so it must stay the same in all three places.
std::vector<Part> BackParts(int treat) {
    switch (treat) {
        case Table::kCone:
            return {{"Stand", IcecreamArt::Oval("Shadow", {220, 40}, kShadow), {0, -290}, {220, 40}},
                    {"Wafer", IcecreamArt::Cone({240, 340}), {0, -115}, {240, 340}, 180}};
        case Table::kLolly:
            return {{"Shadow", IcecreamArt::Oval("Shadow", {200, 36}, kShadow), {0, -290}, {200, 36}},
                    {"Stick",
                     IcecreamArt::Rect("Stick", {48, 170}, Table::kStick, 22, IcecreamArt::Darker(Table::kStick), 5),
                     {0, -180},
                     {48, 170}}};
        default:
            return {
                {"CupBase",
                 IcecreamArt::Rect("Cup", {280, 190}, Table::kCupColour, 40, IcecreamArt::Darker(Table::kCupColour), 8),
                 {0, -95},
                 {280, 190}}};
    }
}

// The clips of a spot, named after the treat's play operations: a drop-in bounce for toppings, a drip
// for sauces, a wiggle for fruits.
engine::Animator* AddClips(engine::GameObject* spot, const std::vector<std::string>& clips, int kind) {
    const double t = Table::kProfile.animationSeconds;
    auto states = std::make_shared<engine::AnimatorController>();
    // Idle comes first and has no clip, so the controller has a state in which the spot is left
    // alone.
    states->states.push_back({"Idle"});
    for (const std::string& clip : clips) {
        std::vector<engine::AnimationTrack> tracks;
        // The keys are fractions of the clip's length. At 0.8 seconds the bounce peaks at 0.32,
        // dips at 0.56 and ends at 0.8. All three kinds end at scale 1 or angle 0, so a spot is
        // not left stretched or tilted when its clip is over.
        if (kind == 0) {
            tracks.push_back(engine::AnimationTrack::Scale(
                "",
                {{0, {0.4f, 0.4f, 1}}, {t * 0.4, {1.25f, 1.25f, 1}}, {t * 0.7, {0.92f, 0.92f, 1}}, {t, {1, 1, 1}}}));
        } else if (kind == 1) {
            tracks.push_back(engine::AnimationTrack::Scale(
                "", {{0, {1, 0.3f, 1}}, {t * 0.5, {1.05f, 1.2f, 1}}, {t * 0.8, {1, 0.95f, 1}}, {t, {1, 1, 1}}}));
        } else {
            tracks.push_back(engine::AnimationTrack::Rotation(
                "", {{0, 0.0f}, {t * 0.25, 14.0f}, {t * 0.5, -14.0f}, {t * 0.75, 7.0f}, {t, 0.0f}}));
        }
        states->states.push_back({clip, std::make_shared<engine::AnimationClip>(clip, std::move(tracks))});
    }
    auto* animator = spot->AddComponent<engine::Animator>();
    animator->SetController(states);
    return animator;
}

const std::vector<std::string>& FruitClips() {
    // Built once and shared by the cone and the cup; the returned reference stays valid because
    // the vector is static.
    static const std::vector<std::string> clips{"fruit1Animation", "fruit2Animation", "fruit3Animation",
                                                "fruit4Animation", "fruit5Animation"};
    return clips;
}

void AddAnimations(int treat, engine::GameObject* host, engine::GameObject* sauce, engine::GameObject* toppings,
                   engine::GameObject* fruits) {
    // These are state names, spelt without the s of the item names "Toppings1" to "Toppings3", so
    // the two sets are not interchangeable.
    const std::vector<std::string> tops{"Topping1", "Topping2", "Topping3"};
    if (treat == Table::kCone) {
        auto* clips = host->AddComponent<IceConeAnimations>();
        clips->Topping = AddClips(toppings, tops, 0);
        // The cone's sauce states have other names than those of the lolly and the cup. Each
        // spelling, "Venilla" included, is the name of a state, so a change here must also be made
        // wherever that state is played.
        clips->Sauce = AddClips(sauce, {"ChocoSauceAnimation", "VenillaAnimation"}, 1);
        if (fruits) clips->Fruit = AddClips(fruits, FruitClips(), 2);
    } else if (treat == Table::kLolly) {
        auto* clips = host->AddComponent<IceCandyAnimations>();
        clips->Topping = AddClips(toppings, tops, 0);
        clips->Sauce = AddClips(sauce, {"ChocoSauce", "VenillaSauce"}, 1);
    } else {
        auto* clips = host->AddComponent<StrawberryIceAnimation>();
        clips->Topping = AddClips(toppings, tops, 0);
        clips->Sauce = AddClips(sauce, {"ChocoSauce", "VenillaSauce"}, 1);
        if (fruits) clips->Fruit = AddClips(fruits, FruitClips(), 2);
    }
}

// The cup's paper stripes, on the cup itself so they go wherever it goes; `unit` is the canvas units of the
// part's sizes.
void Dress(const Part& part, engine::Image* image, float unit) {
    // Other parts are left as they are, so callers can pass every part without checking.
    if (std::string(part.name) != "CupBase") return;
    // The stripes are children of the cup, so their sizes must be in its parent's units. A cup 280
    // wide gives stripes 33.6 wide at -84, 0 and 84 with unit 1, and 0.336 wide at -0.84, 0 and
    // 0.84 with unit 100.
    const Vector2 stripe = Vector2{part.size.x * 0.12f, part.size.y * 0.72f} / unit;
    for (const float at : {-0.3f, 0.0f, 0.3f}) {
        const Vector2 centre = Vector2{at * part.size.x, -part.size.y * 0.04f} / unit;
        engine::Image* band = Box("Stripe", image->GetTransform(),
                                  IcecreamArt::Rect("CupStripe", {24, 140}, Color{1, 1, 1, 0.55f}, 12), centre, stripe);
        band->SetRaycastTarget(false);
    }
}

float GhostCorner(const Table::Category& category) {
    const Vector2 size = category.spot.size;
    // The radius follows the spot: the lolly body takes 190 * 0.48 = 91.2 from its width, and the
    // cone's sauce takes 110 * 0.45 = 49.5 from its shorter side.
    return category.draw == Draw::LollyBody ? size.x * 0.48f : std::min(size.x, size.y) * 0.45f;
}

}  // namespace

IcecreamTreats::Treat IcecreamTreats::Build(int treatId, engine::Transform* holder, const IcecreamTable::Layout& layout,
                                            engine::Transform* displayParent) {
    // The id is not checked and must be 0 to 2.
    const Table::Treat& data = Table::kTreats[static_cast<std::size_t>(treatId)];
    Treat treat;
    treat.menu = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    treat.placed = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    treat.group = SceneKit::Object(data.name, holder, {0.5f, 0.5f}, {0, 0}, kTreatSize);
    treat.group->GetTransform()->SetLocalPosition({0, 0, 0});
    // The holder is scaled by treatUnit, so dividing by it here leaves the treat at treatScale: in
    // landscape 0.75 / 50 = 0.015, and 0.015 * 50 = 0.75. Table sizes can then be used unchanged
    // inside the group, while positions in the holder stay in its own units.
    const float scale = layout.treatScale / layout.treatUnit;
    treat.group->GetTransform()->SetLocalScale({scale, scale, 1});
    engine::Transform* group = treat.group->GetTransform();

    const std::vector<Part> back = BackParts(treatId);
    for (const Part& part : back) {
        engine::Image* image = Box(part.name, group, part.sprite, part.centre, part.size);
        image->GetTransform()->SetLocalEulerAngles({0, 0, part.turn});
        Dress(part, image, 1);
    }
    // Room for four categories, the most a treat has in the table. Slots that are not filled stay
    // null, as the lolly's fourth does.
    engine::GameObject* spots[4] = {};
    for (std::size_t n = 0; n < data.categories.size(); ++n) {
        const Table::Category& category = data.categories[n];
        com::Merrowin::InventoryMapper::MenuItem menuItem;
        menuItem.name = category.name;
        // Only the first category starts open, so the table's order decides what the child can use
        // first.
        menuItem.isLocked = n > 0;
        menuItem.image = IcecreamArt::CategoryIcon(category, kMenuIconPixels);
        if (auto voice = AudioController::AudioClips.find(category.voiceTag);
            voice != AudioController::AudioClips.end())
            menuItem.ObjectAudio = voice->second;
        // Copied while the sub-item list is still empty: the two entries share name, lock, icon
        // and voice, but the menu gets small icons and the placed one gets sprites drawn for the
        // spot's size.
        com::Merrowin::InventoryMapper::MenuItem placedItem = menuItem;
        for (const Table::Item& item : category.items) {
            menuItem.menuSubItems.push_back({item.name, IcecreamArt::MenuIcon(category, item, kMenuIconPixels)});
            placedItem.menuSubItems.push_back({item.name, IcecreamArt::Placed(category, item, category.spot.size)});
        }
        treat.menu->inventory.menuItems.push_back(std::move(menuItem));
        treat.placed->inventory.menuItems.push_back(std::move(placedItem));

        engine::Image* spot =
            Box(category.spot.name, group,
                IcecreamArt::Ghost(std::string(data.name) + category.name, category.spot.size, GhostCorner(category)),
                category.spot.centre, category.spot.size);
        // Only the first spot shows its outline; the others appear as things land on them.
        spot->SetAlpha(n == 0 ? kGhostAlpha : 0.0f);
        spots[n] = spot->GetGameObject();
        treat.targets.push_back(spot->GetGameObject());
    }
    // The cup's front is drawn over its scoop.
    if (treatId == Table::kCup) {
        // The base was added first, at index 0. Moving it to 2 puts the flavour and sauce spots
        // behind it and leaves toppings and fruits in front. The scoop reaches down to y -55 and
        // the cup's top edge is at 0, so the overlap is hidden by the cup.
        if (engine::Transform* cup = group->Find("CupBase")) cup->SetSiblingIndex(2);
    }
    engine::GameObject* host = engine::RectTransform::CreateObject(std::string(Table::kAnimationHost), group);
    // The spots go in by position: 1 must be the sauce, 2 the toppings and 3 the fruits, or null.
    // Reordering a treat's categories in the table would put the clips on the wrong spots.
    AddAnimations(treatId, host, spots[1], spots[2], spots[3]);

    // The display for the result, in world units: the spots front to back, then what is behind them.
    treat.display = SceneKit::Object(std::string(data.name) + "Display", displayParent, {0.5f, 0.5f}, {0, 0},
                                     kTreatSize / kDisplayUnit);
    engine::Transform* display = treat.display->GetTransform();
    // Divides centre and size by 100, so the cone's flavour spot at {0, 60} with size {230, 200}
    // becomes {0, 0.6} with size {2.3, 2}.
    auto shown = [display](const std::string& name, engine::SpritePtr sprite, Vector2 centre, Vector2 size) {
        return Box(name, display, std::move(sprite), centre / kDisplayUnit, size / kDisplayUnit);
    };
    // The cone's stand goes in ahead of the spots, which gives its display six parts; the lolly
    // and the cup have five.
    if (treatId == Table::kCone) shown(back[0].name, back[0].sprite, back[0].centre, back[0].size);
    // Counts down with the test before the decrement, so the unsigned index does not wrap below
    // zero. The spots get no sprite here, only their name, place and size.
    for (std::size_t n = data.categories.size(); n-- > 0;) {
        const Table::Category& category = data.categories[n];
        shown(category.spot.name, nullptr, category.spot.centre, category.spot.size);
    }
    // Stops at 1 for the cone, whose stand is already in, so only the wafer is added. The lolly
    // adds its stick and then its shadow, and the cup its base.
    for (std::size_t i = back.size(); i-- > (treatId == Table::kCone ? 1u : 0u);) {
        const Part& part = back[i];
        engine::Image* image = shown(part.name, part.sprite, part.centre, part.size);
        image->GetTransform()->SetLocalEulerAngles({0, 0, part.turn});
        Dress(part, image, kDisplayUnit);
    }
    treat.display->SetActive(false);
    return treat;
}
