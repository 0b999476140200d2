/*
 * Builds one party as a group of scene objects plus two inventories, one for the menu and one for
 * the placed pictures. Build lays down three full-size layers, fills both inventories in a single
 * pass over the categories, then adds the four targets and the closing decoration. Target,
 * AddWording and AddAnimations do the repeated work on objects, and Box puts the pictures in
 * place. Object and clip names are the links to the drop handling: targets, wordings and animated
 * objects are looked up by name, so a renamed one no longer answers.
 */
#include "arrangement_games/birthday_party/BirthdayPartyParties.h"

#include <algorithm>
#include <string>

#include "activity_framework/inventory/InventoryMapper.h"
#include "arrangement_games/birthday_party/BirthdayLocation2.h"
#include "arrangement_games/birthday_party/BirthdayLocation3.h"
#include "arrangement_games/birthday_party/BirthdayPartyArt.h"
#include "arrangement_games/birthday_party/BithdayLocation1.h"
#include "arrangement_games/birthday_party/CakePlaceHolder.h"
#include "arrangement_games/birthday_party/TablePlaceHolder.h"
#include "arrangement_games/birthday_party/WallPlaceHolder.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Table = BirthdayPartyTable;

constexpr int kMenuIconPixels = 96;
constexpr Color kLeg{0.62f, 0.42f, 0.26f, 1};

// Stretches the sprite to `size` whatever its own pixels, which lets an 8 by 8 sprite fill the
// sky. Raycasts are turned off so that the picture does not catch the pointer.
engine::Image* Box(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 centre,
                   Vector2 size) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, centre);
    SceneKit::Place(image->GetGameObject(), centre, size);
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* Emoji(const std::string& name, engine::Transform* parent, const char* emoji, Vector2 centre,
                     float size) {
    return Box(name, parent, engine::ArtKit::Current().Emoji(emoji, static_cast<int>(size)), centre, {size, size});
}

void AddComponentOf(engine::GameObject* object, int party) {
    if (party == 0) {
        object->AddComponent<BithdayLocation1>();
    } else if (party == 1) {
        object->AddComponent<BirthdayLocation2>();
    } else {
        object->AddComponent<BirthdayLocation3>();
    }
}

// Three short clips on the object itself, named after its play operations: a bounce, a wiggle, a squash.
void AddAnimations(engine::GameObject* object, int party, const Table::Animation& row) {
    const double t = Table::kProfile.animationSeconds;
    auto states = std::make_shared<engine::AnimatorController>();
    states->states.push_back({"Idle"});
    // The position in the row picks the movement, and the third entry or any later one squashes;
    // the operation gives the clip its name.
    for (std::size_t i = 0; i < row.operations.size(); ++i) {
        const std::string clip(Table::ClipOf(row.operations[i]));
        std::vector<engine::AnimationTrack> tracks;
        if (i == 0) {
            // Key times are shares of the clip's length, so a length of 1 second puts them at 0,
            // 0.3, 0.6 and 1. Each of the three clips starts and ends at rest, which leaves the
            // object at its normal scale and angle.
            tracks.push_back(engine::AnimationTrack::Scale(
                "", {{0, {1, 1, 1}}, {t * 0.3, {1.18f, 1.18f, 1}}, {t * 0.6, {0.92f, 0.92f, 1}}, {t, {1, 1, 1}}}));
        } else if (i == 1) {
            tracks.push_back(engine::AnimationTrack::Rotation(
                "", {{0, 0.0f}, {t * 0.25, 9.0f}, {t * 0.5, -9.0f}, {t * 0.75, 5.0f}, {t, 0.0f}}));
        } else {
            tracks.push_back(engine::AnimationTrack::Scale(
                "", {{0, {1, 1, 1}}, {t * 0.3, {0.84f, 1.16f, 1}}, {t * 0.6, {1.12f, 0.9f, 1}}, {t, {1, 1, 1}}}));
        }
        states->states.push_back({clip, std::make_shared<engine::AnimationClip>(clip, std::move(tracks))});
    }
    object->AddComponent<engine::Animator>()->SetController(states);
    AddComponentOf(object, party);
}

// A wall wording: blank until its banner is placed, then its words pop in.
void AddWording(engine::Transform* wall, int party, const char* name, const char* operation, Vector2 size, Color ink) {
    // The wording itself stays active, since the drop handler's search passes over inactive
    // objects; only the label below is hidden.
    engine::GameObject* wording = SceneKit::Object(name, wall, {0.5f, 0.5f}, {0, 0}, size);
    // The letters take 36 percent of the wall's height, so a height of 200 gives 72 after the cut
    // to a whole number.
    engine::Text* words =
        SceneKit::StretchedLabel("Text", wording->GetTransform(), Table::kWording,
                                 SceneKit::LabelStyle{static_cast<int>(size.y * 0.36f), Color::White(),
                                                      engine::TextAnchor::MiddleCenter, ink, 4});
    words->GetGameObject()->SetActive(false);
    const double t = Table::kProfile.animationSeconds;
    const std::string clip(Table::ClipOf(operation));
    auto states = std::make_shared<engine::AnimatorController>();
    states->states.push_back({"Idle"});
    // The label is switched on at time 0, when the scale is a fifth, so the words do not flash at
    // full size before they grow.
    states->states.push_back({clip, std::make_shared<engine::AnimationClip>(
                                        clip, std::vector<engine::AnimationTrack>{
                                                  engine::AnimationTrack::Active("Text", {{0, true}}),
                                                  engine::AnimationTrack::Scale("", {{0, {0.2f, 0.2f, 1}},
                                                                                     {t * 0.5, {1.12f, 1.12f, 1}},
                                                                                     {t * 0.75, {0.96f, 0.96f, 1}},
                                                                                     {t, {1, 1, 1}}})})});
    wording->AddComponent<engine::Animator>()->SetController(states);
    AddComponentOf(wording, party);
}

const Table::Animation* RowFor(int party, std::string_view object) {
    // A row is matched by its first object alone, so a row shared by several wordings has to be
    // asked for by the first of them. Null means the party has no such row.
    for (const Table::Animation& row : Table::kAnimations) {
        if (row.party == party && object == row.objects[0]) return &row;
    }
    return nullptr;
}

// The party's own props, which stay as they are.
void Props(int party, engine::Transform* layer, const Table::Layout& layout) {
    const Vector2 half = layout.partySize * 0.5f;
    // The ground line is the table target's lower edge: a centre at -100 and a height of 120 give
    // -160.
    const float ground = layout.table.y - layout.tableSize.y * 0.5f;
    // In portrait the sky's corners hold the overlay's buttons: the sun stands over the banner instead.
    const Vector2 sky = layout.portrait ? Vector2{0, layout.wall.y + layout.wallSize.y * 0.5f + 110}
                                        : Vector2{-half.x + 90, half.y - 70};
    if (party == 0) {
        Emoji("Sun", layer, "\xE2\x98\x80\xEF\xB8\x8F", sky, 130);
        // At 260 high, a centre 130 above the ground line rests the picture's lower edge on that
        // line.
        Emoji("Tree", layer, "\xF0\x9F\x8C\xB3", {-half.x + 110, ground + 130}, 260);
        Emoji("Flowers", layer, "\xF0\x9F\x8C\xB7", {half.x - 90, ground + 20}, 90);
    } else if (party == 1) {
        Emoji("Lamp", layer, "\xF0\x9F\x8F\xAE", sky + Vector2{layout.portrait ? -160.0f : 0.0f, 0}, 100);
        Emoji("Lamp2", layer, "\xF0\x9F\x8F\xAE",
              layout.portrait ? sky + Vector2{160, 0} : Vector2{half.x - 90, half.y - 60}, 100);
        Emoji("Ribbon", layer, "\xF0\x9F\x8E\x80", {-half.x + 100, ground + 80}, 110);
    } else {
        Emoji("Sun", layer, "\xF0\x9F\x8C\x9E", layout.portrait ? sky : Vector2{half.x - 90, half.y - 70}, 130);
        Emoji("Palm", layer, "\xF0\x9F\x8C\xB4", {-half.x + 110, ground + 130}, 260);
        Emoji("Shell", layer, "\xF0\x9F\x90\x9A", {half.x - 100, ground + 10}, 80);
    }
}

// What the reveal grows in: streamers over the party and a party face by the table.
engine::GameObject* Closing(engine::Transform* group, const Table::Layout& layout) {
    engine::GameObject* closing = SceneKit::Object("Celebration", group, {0.5f, 0.5f}, {0, 0}, layout.partySize);
    const Vector2 half = layout.partySize * 0.5f;
    Emoji("Popper", closing->GetTransform(), "\xF0\x9F\x8E\x89", {-half.x + 70, 0}, 120);
    Emoji("Confetti", closing->GetTransform(), "\xF0\x9F\x8E\x8A", {half.x - 70, 0}, 120);
    // Half of 130 is 65, so the face ends 15 short of the table's left edge.
    Emoji("PartyFace", closing->GetTransform(), "\xF0\x9F\xA5\xB3",
          layout.table + Vector2{-layout.tableSize.x * 0.5f - 80, 0}, 130);
    closing->SetActive(false);
    return closing;
}

// `name` must contain the category's name, because the drop handler compares the two before it
// accepts a drop. `add` selects the placeholder type and returns it as the common base, which
// holds the hint.
engine::GameObject* Target(const std::string& name, engine::Transform* layer, Vector2 centre, Vector2 size,
                           com::Merrowin::KidsRoom::KidsRoomPlaceholder* (*add)(engine::GameObject*)) {
    engine::Image* image = Box(name, layer, BirthdayPartyArt::Ghost(size), centre, size);
    image->SetAlpha(0.6f);
    engine::GameObject* target = image->GetGameObject();
    com::Merrowin::KidsRoom::KidsRoomPlaceholder* placeHolder = add(target);
    // The hint frame sticks out 12 on each side. Its corner follows the target's shorter side, so
    // 300 by 100 gets a corner of 20.
    engine::Image* hint = Box("Hint", target->GetTransform(),
                              BirthdayPartyArt::Rect("Hint", size + Vector2{24, 24}, Color{1, 1, 0.6f, 0.25f},
                                                     std::min(size.x, size.y) * 0.2f, Color{1, 0.85f, 0.2f, 1}, 8),
                              {0, 0}, size + Vector2{24, 24});
    hint->GetGameObject()->SetActive(false);
    placeHolder->currentPlaceholder = hint->GetGameObject();
    return target;
}

// Gives Target a plain function for each placeholder type; T has to derive from
// KidsRoomPlaceholder.
template <class T>
com::Merrowin::KidsRoom::KidsRoomPlaceholder* Add(engine::GameObject* object) {
    return object->AddComponent<T>();
}

}  // namespace

BirthdayPartyParties::Party BirthdayPartyParties::Build(int partyId, engine::Transform* parent,
                                                        const BirthdayPartyTable::Layout& layout) {
    // The id indexes kParties directly, so callers pass one from 0 up to its size less one.
    const Table::Party& data = Table::kParties[static_cast<std::size_t>(partyId)];
    Party party;
    party.menu = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    party.placed = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    party.group = SceneKit::Object(data.name, parent, {0.5f, 0.5f}, layout.partyCentre, layout.partySize);
    engine::Transform* group = party.group->GetTransform();

    // Drawn back to front: sky and ground, the props and the wall, what stands on the ground.
    engine::Transform* backdrop =
        SceneKit::Object("Backdrop", group, {0.5f, 0.5f}, {0, 0}, layout.partySize)->GetTransform();
    engine::Transform* onWall =
        SceneKit::Object("OnWall", group, {0.5f, 0.5f}, {0, 0}, layout.partySize)->GetTransform();
    engine::Transform* onGround =
        SceneKit::Object("OnGround", group, {0.5f, 0.5f}, {0, 0}, layout.partySize)->GetTransform();
    // The sky comes out twice the reference wide and three times as high, which leaves a margin
    // when the group sits off the middle.
    const Vector2 wide{layout.reference.x * 2, layout.reference.y * 2};
    Box("Sky", backdrop, BirthdayPartyArt::Rect(std::string(data.name) + "Sky", {8, 8}, data.sky, 0), {0, 0},
        wide + Vector2{0, layout.reference.y});
    // The ground starts halfway between the table's centre and its lower edge. Its picture is
    // centred one reference height lower and is two high: with a table at -100, 120 high, and a
    // reference height of 600, the centre is -730 and the top edge -130.
    const float groundTop = layout.table.y - layout.tableSize.y * 0.25f;
    Box("Ground", backdrop, BirthdayPartyArt::Rect(std::string(data.name) + "Ground", {8, 8}, data.ground, 0),
        {0, groundTop - layout.reference.y}, {wide.x, layout.reference.y * 2});
    Props(partyId, onWall, layout);

    for (const Table::Category& category : Table::kCategories) {
        com::Merrowin::InventoryMapper::MenuItem menuItem;
        menuItem.name = category.name;
        // Only the first category starts open. The test compares addresses, so the loop has to
        // take the category by reference; a copy would leave all of them locked.
        menuItem.isLocked = &category != &Table::kCategories[0];
        menuItem.image = BirthdayPartyArt::CategoryIcon(category, kMenuIconPixels);
        if (auto voice = AudioController::AudioClips.find(category.voiceTag);
            voice != AudioController::AudioClips.end())
            menuItem.ObjectAudio = voice->second;
        // Copied before any sub-items are added, so the two entries share name, lock, icon and
        // voice but fill with their own pictures.
        com::Merrowin::InventoryMapper::MenuItem placedItem = menuItem;
        const std::string name = category.name;
        // Placed pictures are made at the size of their target; a category not named here gets the
        // present's size.
        const Vector2 size = name == "Table"  ? layout.tableSize
                             : name == "Cake" ? Vector2{layout.cakeSize, layout.cakeSize}
                             : name == "Wall" ? layout.wallSize
                                              : Vector2{layout.presentSize, layout.presentSize};
        for (const Table::Item& item : category.items) {
            menuItem.menuSubItems.push_back({item.name, BirthdayPartyArt::MenuIcon(category, item, kMenuIconPixels)});
            placedItem.menuSubItems.push_back({item.name, BirthdayPartyArt::Placed(category, item, size)});
        }
        party.menu->inventory.menuItems.push_back(std::move(menuItem));
        party.placed->inventory.menuItems.push_back(std::move(placedItem));
    }

    engine::GameObject* wall = Target("Wall", onWall, layout.wall, layout.wallSize, &Add<WallPlaceHolder>);
    const Table::Animation* words = RowFor(partyId, data.wordings[0]);
    // The k-th wording takes the k-th operation of the row and the k-th item colour of the third
    // category, so those lists need at least as many entries as there are wordings.
    for (std::size_t k = 0; k < data.wordings.size(); ++k) {
        AddWording(wall->GetTransform(), partyId, data.wordings[k], words ? words->operations[k] : "", layout.wallSize,
                   BirthdayPartyArt::Darker(Table::kCategories[2].items[k].colour, 0.6f));
    }
    // The table's legs stand ready; the child picks its cloth.
    const Vector2 leg{26, 90};
    // For a table 400 wide the legs stand at -150 and 150. Each reaches 10 above the table's lower
    // edge, and the table target, created next, is drawn over the joint.
    for (const float side : {-1.0f, 1.0f}) {
        Box("TableLeg", onGround, BirthdayPartyArt::Rect("TableLeg", leg, kLeg, 10),
            layout.table +
                Vector2{side * (layout.tableSize.x * 0.5f - 50), -layout.tableSize.y * 0.5f - leg.y * 0.5f + 10},
            leg);
    }
    engine::GameObject* table = Target("Table", onGround, layout.table, layout.tableSize, &Add<TablePlaceHolder>);
    if (const Table::Animation* row = RowFor(partyId, "Table")) AddAnimations(table, partyId, *row);
    engine::GameObject* cake =
        Target("Cake", onGround, layout.cake, {layout.cakeSize, layout.cakeSize}, &Add<CakePlaceHolder>);
    if (const Table::Animation* row = RowFor(partyId, "Cake")) AddAnimations(cake, partyId, *row);
    engine::GameObject* present =
        Target("Present", onGround, layout.present, {layout.presentSize, layout.presentSize}, &Add<CommonPlaceHolder>);
    party.targets = {table, cake, wall, present};
    // Created after the layers, so it is drawn in front of the whole party.
    party.closing = Closing(group, layout);
    return party;
}
