/*
 * Builds one kid as a tree of objects under the given parent and returns it hidden, together with
 * its bubbles and drop targets. Helpers make the groups, colliders, rubbed spots, hairstyles and
 * item pictures; Build puts them together and hands each component the objects it works on. The
 * BubbleController on the root gathers everything the cleaning needs, from mud and foam to the
 * face mask, in one list per kind. Several parts depend on the order of the tables in
 * KidsSaloonTable, so those must change together with this code.
 */
#include "roleplay_games/kids_salon/KidsSaloonKids.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "roleplay_games/kids_salon/BubbleController.h"
#include "roleplay_games/kids_salon/HairCleanPlaceholder.h"
#include "roleplay_games/kids_salon/HairColorPlaceHolder.h"
#include "roleplay_games/kids_salon/HairStyleColorChange.h"
#include "roleplay_games/kids_salon/HairstylePlaceholder.h"
#include "roleplay_games/kids_salon/KidsSaloonAnimHandler.h"
#include "roleplay_games/kids_salon/KidsSaloonArt.h"
#include "roleplay_games/kids_salon/KidsSaloonFaceChanger.h"
#include "roleplay_games/kids_salon/NailPlaceholder.h"
#include "roleplay_games/kids_salon/AccessoriesPlaceHolder.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using Art = KidsSaloonArt;
using Table = KidsSaloonTable;

// An alpha just below 1 lets a little of the face show through the mud and the mask.
constexpr Color kMud{0.45f, 0.30f, 0.18f, 0.9f};
constexpr Color kMask{0.55f, 0.85f, 0.45f, 0.92f};
constexpr Color kFrizz{0.55f, 0.42f, 0.30f, 1};
// Read with the kid's number, as Table::kKids is, so that number must stay within 0 to 3.
constexpr Color kShirts[] = {
    {1.0f, 0.55f, 0.65f, 1}, {0.35f, 0.65f, 1.0f, 1}, {0.55f, 0.80f, 0.35f, 1}, {1.0f, 0.70f, 0.25f, 1}};
// Height of the middle row of spots: the three rows lie at 70, 150 and 230.
constexpr float kSpotY = 150;
// Shared by the face, the mask layer, the mask's drop target and its slices, so that they stay
// lined up.
constexpr float kFaceY = -10;

engine::GameObject* Group(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    return SceneKit::Object(name, parent, {0.5f, 0.5f}, at, size);
}

void Collide(engine::GameObject* object, Vector2 size) {
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(size);
    // As a trigger the box reports contact without pushing anything away.
    collider->SetIsTrigger(true);
}

// A rubbed spot: a tagged picture whose image is off until a tool turns it on.
engine::Image* Spot(const std::string& name, const char* tag, engine::Transform* parent, engine::SpritePtr sprite,
                    Vector2 at, float size, bool shown) {
    engine::Image* image = Art::Put(name, parent, std::move(sprite), at, {size, size});
    image->GetGameObject()->SetTag(tag);
    // Only the image is switched off. The object and its collider stay active, so a tool can still
    // touch a spot that isn't visible.
    image->SetEnabled(shown);
    // The box ignores the picture's size: a water drop drawn at 56 still gets 120. With spots 80
    // apart, neighbouring boxes overlap by 40 and a rub meets no gaps.
    Collide(image->GetGameObject(), {KidsSaloonKids::kSpotSize, KidsSaloonKids::kSpotSize});
    return image;
}

// A hairstyle: a main shape (whose colour the others take) and its extra shapes.
engine::GameObject* Style(int style, engine::Transform* parent) {
    // The style indexes the names directly, so it must be 0, 1 or 2; the last branch below serves
    // 2.
    static constexpr const char* kNames[] = {"Curly", "Bob", "Buns"};
    const std::string name = kNames[style];
    // The shapes are all drawn white, leaving the colour to Tint, which Build calls once the
    // styles are listed.
    engine::Image* main = nullptr;
    if (style == 0) {
        main = Art::Put(name, parent, Art::Circle("Hair", {400, 330}, Color::White()), {0, 60}, {400, 330});
        for (int i = 0; i < 7; ++i) {
            const float x = -180.0f + 60.0f * static_cast<float>(i);
            // Even curls sit at 140 and odd ones at 165, and the two at the ends drop by 70. From
            // left to right that gives 70, 165, 140, 165, 140, 165, 70: an arc over the head.
            const float y = 120.0f + (i % 2 == 0 ? 20.0f : 45.0f) - (i == 0 || i == 6 ? 70.0f : 0.0f);
            Art::Put("Curl", main->GetTransform(), Art::Circle("Curl", {110, 110}, Color::White()), {x, y}, {110, 110});
        }
    } else if (style == 1) {
        main = Art::Put(name, parent, Art::Rect("Bob", {420, 360}, Color::White(), 170), {0, 30}, {420, 360});
        Art::Put("Fringe", main->GetTransform(), Art::Rect("Fringe", {300, 90}, Color::White(), 45), {0, 120},
                 {300, 90});
    } else {
        main = Art::Put(name, parent, Art::Circle("Hair", {380, 310}, Color::White()), {0, 70}, {380, 310});
        Art::Put("BunLeft", main->GetTransform(), Art::Circle("Bun", {150, 150}, Color::White()), {-170, 130},
                 {150, 150});
        Art::Put("BunRight", main->GetTransform(), Art::Circle("Bun", {150, 150}, Color::White()), {170, 130},
                 {150, 150});
    }
    // The main shape is the parent of the curls, fringe or buns, so switching this one object
    // shows or hides the whole style.
    main->GetGameObject()->AddComponent<HairStyleColorChange>();
    return main->GetGameObject();
}

// Pictures of a styling category, one per item, all hidden; the dropped one shows.
void Variants(engine::Transform* target, const Table::Category& category, float size,
              std::vector<engine::Ref<engine::GameObject>>& list) {
    // The pictures join the list in the order of the category's items, and each carries its item's
    // name.
    for (const Table::Item& item : category.items) {
        engine::Image* picture = Art::Put(item.name, target, Art::Emoji(item.emoji, size), {0, 0}, {size, size});
        picture->GetGameObject()->SetActive(false);
        list.emplace_back(picture->GetGameObject());
    }
}

}  // namespace

KidsSaloonKids::Kid KidsSaloonKids::Build(int index, engine::Transform* parent, const Table::Layout& layout) {
    const Table::Kid& data = Table::kKids[static_cast<std::size_t>(index)];
    Kid kid;
    kid.root = Group(std::string("Kid") + std::to_string(index), parent, layout.kid, {640, 720});
    // The scale on the root covers everything below it, so the positions and sizes that follow are
    // the same for every layout.
    kid.root->GetTransform()->SetLocalScale({layout.kidScale, layout.kidScale, 1});
    engine::Transform* root = kid.root->GetTransform();

    // Shoulders and the raised hand.
    Art::Put("Body", root, Art::Rect("Shirt", {400, 220}, kShirts[index], 100), {0, -280}, {400, 220});
    // Kept because the nail target is later made a child of the hand and so moves with it.
    engine::Image* hand = Art::Put("Hand", root, Art::Emoji("\xE2\x9C\x8B", 150), {250, -200}, {150, 150});

    // The hair behind the face, in the kid's colour and style.
    engine::GameObject* hair = Group("HairstylePlaceholder", root, {0, 0}, {10, 10});
    auto* hairstyle = hair->AddComponent<HairstylePlaceholder>();
    // All three styles are built and listed, so a style's number is also its place in subItemList;
    // only the kid's own starts active.
    for (int style = 0; style < 3; ++style) {
        engine::GameObject* built = Style(style, hair->GetTransform());
        built->SetActive(style == data.style);
        hairstyle->subItemList.emplace_back(built);
    }
    // Comes after the loop, so that no style is missing from the list when the colour is applied.
    hairstyle->Tint(data.hair);
    engine::Image* circle = Art::Put("CircleEffect", hair->GetTransform(),
                                     Art::Circle("Glow", {470, 470}, Color{1, 1, 0.6f, 0.35f}), {0, 60}, {470, 470});
    circle->GetGameObject()->SetActive(false);
    hairstyle->CircleEffect = circle->GetGameObject();

    // The face: resting, and the faces it pulls.
    engine::GameObject* face = Group("Face", root, {0, kFaceY}, {340, 340});
    auto* changer = face->AddComponent<KidsSaloonFaceChanger>();
    changer->restingFace =
        Art::Put("Resting", face->GetTransform(), Art::Emoji(data.face, 340), {0, 0}, {340, 340})->GetGameObject();
    // The pulled faces share the resting face's place and size, so the head doesn't jump when one
    // replaces the other.
    for (const char* expression : Table::kExpressions) {
        engine::GameObject* pulled =
            Art::Put("Expression", face->GetTransform(), Art::Emoji(expression, 340), {0, 0}, {340, 340})
                ->GetGameObject();
        pulled->SetActive(false);
        changer->expressions.emplace_back(pulled);
    }

    // The dirt the shower washes off: mud on the face, leaves in the hair.
    engine::GameObject* spots = Group("Spots", root, {0, 0}, {10, 10});
    engine::Transform* at = spots->GetTransform();
    auto* foam = kid.root->AddComponent<BubbleController>();
    for (const Vector2 mud : {Vector2{-80, -40}, Vector2{95, -70}, Vector2{20, 60}}) {
        engine::Image* dirt = Art::Put("Mud", at, Art::Circle("Mud", {80, 64}, kMud), mud, {80, 64});
        // Mud, leaves and the mask share this tag and the dirt list, so they count as one kind of
        // thing to wash off.
        dirt->GetGameObject()->SetTag("FaceMask");
        foam->dirt.emplace_back(dirt->GetGameObject());
        // The whole face is the mud's: rinsing anywhere over the forehead washes it.
        Collide(dirt->GetGameObject(), {320, 340});
    }
    // Three rows of five spots. The outer rows run from -160 to 160 in steps of 80; the middle one
    // is moved 20 to the right, so the columns don't look ruled.
    for (int row = 0; row < 3; ++row) {
        const float y = kSpotY - 80.0f + 80.0f * static_cast<float>(row);
        for (int i = 0; i < 5; ++i) {
            const float x = -160.0f + 80.0f * static_cast<float>(i) + (row % 2 == 0 ? 0.0f : 20.0f);
            // Picks places 0 and 3 in the first row, 2 in the second, and 1 and 4 in the third:
            // five leaves among fifteen spots.
            if ((i + row) % 3 == 0) {
                engine::Image* leaf =
                    Art::Put("Leaf", at, Art::Emoji("\xF0\x9F\x8D\x82", 64), {x + 15, y + 25}, {64, 64});
                leaf->GetGameObject()->SetTag("FaceMask");
                Collide(leaf->GetGameObject(), {kSpotSize, kSpotSize});
                foam->dirt.emplace_back(leaf->GetGameObject());
            }
            // Each place gets one piece of each kind, so enableItems, water, frizz and shine hold
            // fifteen entries each, and the same index means the same place. The dirt list doesn't
            // follow this: it holds three mud patches, five leaves and then the mask.
            foam->enableItems.emplace_back(
                Spot("Foam", "Shampoo", at, Art::Emoji("\xF0\x9F\xAB\xA7", 110), {x, y}, 110, false));
            foam->water.emplace_back(
                Spot("Water", "Shower", at, Art::Emoji("\xF0\x9F\x92\xA7", 56), {x - 20, y - 20}, 56, false));
            foam->frizz.emplace_back(
                Spot("Frizz", "ShardsHair", at, Art::Circle("Frizz", {64, 64}, kFrizz), {x + 10, y + 30}, 64, false));
            foam->shine.emplace_back(
                Spot("Shine", "HairDryer", at, Art::Emoji("\xE2\x9C\xA8", 56), {x + 25, y - 5}, 56, false));
        }
    }
    // Foam flying round the head while the shampoo works.
    kid.bubbles = Group("Bubbles", root, {0, 0}, {10, 10});
    for (const Vector2 p : {Vector2{-260, 200}, Vector2{250, 240}, Vector2{-230, 330}, Vector2{220, 60}})
        Art::Put("Bubble", kid.bubbles->GetTransform(), Art::Emoji("\xF0\x9F\xAB\xA7", 90), p, {90, 90});
    kid.bubbles->SetActive(false);

    // The face mask: dropped on the face, it lays slice after slice, then the mask stays until the shower.
    engine::GameObject* mask = Group("MaskLayer", root, {0, kFaceY}, {10, 10});
    engine::Image* maskFace =
        Art::Put("Mask", mask->GetTransform(), Art::Circle("Mask", {270, 230}, kMask), {0, 10}, {270, 230});
    maskFace->GetGameObject()->SetTag("FaceMask");
    Collide(maskFace->GetGameObject(), {320, 340});
    for (const float x : {-60.0f, 60.0f}) {
        engine::Image* slice =
            Art::Put("Slice", maskFace->GetTransform(), Art::Emoji("\xF0\x9F\xA5\x92", 90), {x, 30}, {90, 90});
        slice->GetGameObject()->SetTag("FaceMask");
    }
    // The layer is hidden, not the mask inside it, so activating the layer alone brings back the
    // mask and its two slices.
    mask->SetActive(false);
    // Here the list takes the untagged layer, while the mud and leaf entries are the tagged
    // objects themselves. Code walking the list can't expect a tag or a collider on each entry.
    foam->dirt.emplace_back(mask);
    // The drop target has no sprite and, just below, an alpha of 0: it gives the drop a place
    // without being seen.
    engine::Image* target = Art::Put("FaceMaskPlaceholder", root, nullptr, {0, kFaceY}, {200, 200});
    target->SetColor(Color{1, 1, 1, 0});
    auto* placeholder = target->GetGameObject()->AddComponent<HairCleanPlaceholder>();
    engine::GameObject* slices = Group("MaskAnimation", root, {0, kFaceY}, {10, 10});
    auto* animation = slices->AddComponent<KidsSaloonAnimHandler>();
    // The slices enter objList in this order: left, right, then the lower one.
    for (const Vector2 p : {Vector2{-60, 20}, Vector2{60, 20}, Vector2{0, -70}}) {
        engine::GameObject* slice =
            Art::Put("Slice", slices->GetTransform(), Art::Emoji("\xF0\x9F\xA5\x92", 90), p, {90, 90})->GetGameObject();
        slice->SetActive(false);
        animation->objList.emplace_back(slice);
    }
    // The duration is a whole number, so a fraction in the profile is cut off: 3.9 would become 3.
    animation->animationDuration = static_cast<int>(Table::kProfile.maskAnimationSeconds);
    animation->enablingObject = mask;
    animation->poofFxPos = target->GetGameObject();
    slices->SetActive(false);
    placeholder->animation = animation;
    placeholder->enableItems.push_back({"FaceMask", {maskFace->GetGameObject()}});
    kid.cleaningTargets.emplace_back(target->GetGameObject());

    // The styling targets.
    engine::GameObject* colour = Group("HairColorPlaceHolder", root, {0, 120}, {10, 10});
    auto* tint = colour->AddComponent<HairColorPlaceHolder>();
    tint->placeholder = hairstyle;
    // Categories are picked by position: 0 for hair colours here, 2 for nails and 3 for
    // accessories below. Reordering the table would put the wrong items on these targets.
    for (const Table::Item& item : Table::kCategories[0].items) tint->hairColors.push_back({item.name, item.color});
    engine::Image* heart =
        Art::Put("HeartEffect", colour->GetTransform(), Art::Emoji("\xF0\x9F\x92\x96", 110), {230, 120}, {110, 110});
    heart->GetGameObject()->SetActive(false);
    tint->HeartEffect = heart->GetGameObject();
    // The targets are listed as colour, hair, nails, accessories, which agrees with the category
    // positions used here.
    kid.stylingTargets.emplace_back(colour);
    kid.stylingTargets.emplace_back(hair);
    hair->GetTransform()->SetLocalPosition({0, 0, 0});

    engine::GameObject* nails = Group("NailPlaceholder", hand->GetTransform(), {0, 20}, {10, 10});
    auto* nail = nails->AddComponent<NailPlaceholder>();
    Variants(nails->GetTransform(), Table::kCategories[2], 70, nail->subItemList);
    engine::Image* sparkle =
        Art::Put("NailEffect", nails->GetTransform(), Art::Emoji("\xE2\x9C\xA8", 90), {60, 60}, {90, 90});
    sparkle->GetGameObject()->SetActive(false);
    nail->NailEffect = sparkle->GetGameObject();
    kid.stylingTargets.emplace_back(nails);

    engine::GameObject* top = Group("AccessoriesPlaceHolder", root, {0, 250}, {10, 10});
    auto* accessories = top->AddComponent<AccessoriesPlaceHolder>();
    Variants(top->GetTransform(), Table::kCategories[3], 150, accessories->subItemList);
    kid.stylingTargets.emplace_back(top);

    // Activating the root later shows the kid and, as the face changer registers itself in
    // OnEnable, also points the shared changer at this kid.
    kid.root->SetActive(false);
    return kid;
}
