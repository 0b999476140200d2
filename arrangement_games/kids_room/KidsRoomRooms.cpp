/*
 * Builds one room from its table entry: the scene objects in three layers, and two inventories
 * that run in parallel, one with menu icons and one with placed pictures. A single loop over the
 * categories fills both and creates the spots. A category's first spot becomes the drop target
 * with placeholder, hint and animations, while further spots are only drawn. Object and item names
 * matter beyond this code, because the drop handler finds targets, pictures and animated furniture
 * by them.
 */
#include "arrangement_games/kids_room/KidsRoomRooms.h"

#include <algorithm>
#include <string>

#include "activity_framework/inventory/InventoryMapper.h"
#include "activity_framework/placeholders/KidsRoomPlaceholder.h"
#include "arrangement_games/kids_room/BedRoomArrange.h"
#include "arrangement_games/kids_room/DiningRoomArrange.h"
#include "arrangement_games/kids_room/KidsRoomArt.h"
#include "arrangement_games/kids_room/KidsRoomBgExtension.h"
#include "arrangement_games/kids_room/KidsRoomWindowPlaceHolder.h"
#include "arrangement_games/kids_room/LivingRoomArranges.h"
#include "arrangement_games/kids_room/RoomArrengementAnimHandeler.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Draw = KidsRoomTable::Draw;
using Table = KidsRoomTable;

constexpr int kMenuIconPixels = 96;
constexpr Color kSkirting{1, 1, 1, 1};
constexpr Color kFrame{1, 1, 1, 1};
constexpr Color kFrameRim{0.55f, 0.40f, 0.30f, 1};
constexpr Color kCurtain{0.95f, 0.48f, 0.58f, 1};
constexpr Color kLeg{0.42f, 0.28f, 0.18f, 1};

// Turns the table's numbers into canvas units. Positions are fractions of the room, while sizes
// are multiples of the furniture unit.
struct Geometry {
    Vector2 roomSize;
    float unit;

    // A target's place from the room's centre and its size.
    Vector2 Centre(const Table::Target& target) const {
        // The table counts from the lower left corner, the canvas from the centre. In a room of
        // 1000 by 600, (0.58, 0.22) becomes (80, -168).
        return {(target.centre.x - 0.5f) * roomSize.x, (target.centre.y - 0.5f) * roomSize.y};
    }
    Vector2 Size(const Table::Target& target) const {
        // Walls and floors span the room; whatever else keeps its size whatever the room's shape.
        if (target.size.x <= 0) return {roomSize.x, target.size.y * roomSize.y};
        // One unit scales both axes, so furniture keeps its proportions: 0.5 by 0.25 at a unit of
        // 400 gives 200 by 100.
        return target.size * unit;
    }
};

engine::Image* Box(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 centre,
                   Vector2 size) {
    // The sprite is moved in, and `centre` is measured from the parent's centre.
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, centre);
    SceneKit::Place(image->GetGameObject(), centre, size);
    // Room pictures take no pointer events, so they cannot block what the child drags; drops are
    // found by distance instead.
    image->SetRaycastTarget(false);
    return image;
}

// Three short clips on the object itself, named after its play operations: a bounce, a wiggle, a squash.
void AddAnimations(engine::GameObject* object, const Table::Animation& row) {
    const double t = Table::kProfile.animationSeconds;
    auto states = std::make_shared<engine::AnimatorController>();
    states->states.push_back({"Idle"});
    // The position in the row picks the motion, not the operation's name: first bounce, second
    // wiggle, anything after that squash. Reordering a row therefore changes how its operations
    // look.
    for (std::size_t i = 0; i < row.operations.size(); ++i) {
        const std::string clip(Table::ClipOf(row.operations[i]));
        std::vector<engine::AnimationTrack> tracks;
        if (i == 0) {
            // Key times are fractions of the clip's length: at 0.5 seconds the peak comes at 0.15
            // and the dip at 0.3. All three motions end where they began, so the furniture is left
            // at its normal scale and angle.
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
    // Each room has its own RoomArrange type; any id other than 0 and 1 gets the bed room's. The
    // drop handler looks the component up by the base class.
    if (row.room == 0) {
        object->AddComponent<LivingRoomArranges>();
    } else if (row.room == 1) {
        object->AddComponent<DiningRoomArrange>();
    } else {
        object->AddComponent<BedRoomArrange>();
    }
}

// The finishing touch a placed table, cupboard, lamp or picture gains.
engine::GameObject* Touch(const Table::Category& category, engine::Transform* target, Vector2 size) {
    // An empty parent of the target's size holds the parts, so one SetActive shows or hides them
    // together.
    engine::GameObject* touch = SceneKit::Object("Touch", target, {0.5f, 0.5f}, {0, 0}, size);
    const std::string name = category.name;
    if (category.draw == Draw::TableTop) {
        // For a top of 300 by 50 a leg is 22.5 by 110, centred at 118.5 to either side and 76
        // down. Its upper end lies at -21, which is 4 above the top's lower edge at -25, so no gap
        // shows between them.
        const Vector2 leg{size.y * 0.45f, size.y * 2.2f};
        for (const float side : {-1.0f, 1.0f}) {
            Box("Leg", touch->GetTransform(), KidsRoomArt::Rect("Leg", leg, kLeg, leg.x * 0.4f),
                {side * (size.x * 0.5f - leg.x * 1.4f), -size.y * 0.5f - leg.y * 0.5f + 4}, leg);
        }
    } else if (category.draw == Draw::CupboardBody) {
        Box("Split", touch->GetTransform(), KidsRoomArt::Rect("Split", {6, size.y * 0.86f}, kLeg, 3), {0, 0},
            {6, size.y * 0.86f});
        for (const float side : {-1.0f, 1.0f}) {
            engine::ShapeStyle knob;
            knob.kind = engine::ShapeKind::Circle;
            knob.width = knob.height = 22;
            knob.fill = Color{0.98f, 0.85f, 0.30f, 1};
            // At 20 from the middle and 22 wide, a knob covers 9 to 31 and stays clear of the
            // split, which ends at 3.
            Box("Knob", touch->GetTransform(), engine::ArtKit::Current().Shape(knob), {side * 20, 0}, {22, 22});
        }
    } else if (name == "Chandelier") {
        // The cord is as long as the lamp is high and runs from 0.35 to 1.35 heights above the
        // lamp's centre. It starts inside the lamp, whose upper edge is at 0.5, and so looks
        // attached.
        Box("Cord", touch->GetTransform(), KidsRoomArt::Rect("Cord", {8, size.y}, kLeg, 3), {0, size.y * 0.85f},
            {8, size.y});
    }
    // Hidden until the animation handler that receives it as enableItem switches it on.
    touch->SetActive(false);
    return touch;
}

// The dining room's own table and chairs, which stay as they are.
void DiningTable(engine::Transform* layer, const Geometry& geometry) {
    const Vector2 top{0.52f * geometry.unit, 0.07f * geometry.unit};
    // The same conversion as Geometry::Centre, written out because this table is scenery and has
    // no Target entry.
    const Vector2 at{(0.58f - 0.5f) * geometry.roomSize.x, (0.22f - 0.5f) * geometry.roomSize.y};
    for (const float side : {-1.0f, 1.0f}) {
        // The chairs are made first so that the legs and the top, added later to the same layer,
        // are drawn over them.
        Box("Chair", layer, engine::ArtKit::Current().Emoji("\xF0\x9F\xAA\x91", static_cast<int>(0.3f * geometry.unit)),
            at + Vector2{side * top.x * 0.62f, -0.02f * geometry.unit}, {0.3f * geometry.unit, 0.3f * geometry.unit});
    }
    const Vector2 leg{top.y * 0.45f, top.y * 2.4f};
    for (const float side : {-1.0f, 1.0f}) {
        Box("TableLeg", layer, KidsRoomArt::Rect("Leg", leg, kLeg, leg.x * 0.4f),
            at + Vector2{side * (top.x * 0.5f - leg.x * 1.4f), -top.y * 0.5f - leg.y * 0.5f + 4}, leg);
    }
    // Made after the legs, so the top covers the 4 units by which they reach into it.
    Box("DiningTable", layer,
        KidsRoomArt::Rect("DiningTable", top, KidsRoomTable::kWood, top.y * 0.3f,
                          KidsRoomArt::Darker(KidsRoomTable::kWood), 6),
        at, top);
    // The bowl's centre is 0.04 units above the table's upper edge and half its height is 0.05, so
    // it sinks in by 0.01 and seems to stand on the table.
    Box("Bowl", layer, engine::ArtKit::Current().Emoji("\xF0\x9F\x8D\x8E", static_cast<int>(0.1f * geometry.unit)),
        at + Vector2{0, top.y * 0.5f + 0.04f * geometry.unit}, {0.1f * geometry.unit, 0.1f * geometry.unit});
}

}  // namespace

KidsRoomRooms::Room KidsRoomRooms::Build(int roomId, engine::Transform* parent, const KidsRoomTable::Layout& layout) {
    // The id is used as an index without a check, so the caller must pass one that exists in
    // kRooms.
    const Table::Room& data = Table::kRooms[static_cast<std::size_t>(roomId)];
    const Geometry geometry{layout.roomSize, layout.furnitureUnit};
    Room room;
    room.menu = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    room.placed = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    room.group = SceneKit::Object(data.name, parent, {0.5f, 0.5f}, layout.roomCentre, layout.roomSize);
    engine::Transform* group = room.group->GetTransform();

    // Drawn back to front: wall and floor, what hangs on the wall, what stands on the floor.
    engine::Transform* surfaces =
        SceneKit::Object("Surfaces", group, {0.5f, 0.5f}, {0, 0}, layout.roomSize)->GetTransform();
    // Each layer is an object of its own, so the loop below can add pieces in any category order
    // and the floor's furniture still covers what hangs on the wall.
    engine::Transform* onWall =
        SceneKit::Object("OnWall", group, {0.5f, 0.5f}, {0, 0}, layout.roomSize)->GetTransform();
    engine::Transform* onFloor =
        SceneKit::Object("OnFloor", group, {0.5f, 0.5f}, {0, 0}, layout.roomSize)->GetTransform();

    // The wall and the floor carry on to the screen's edges behind the room.
    const Table::Target& wall = Table::kWall[0];
    const Table::Target& floor = Table::kFloor[0];
    // Centred on the room, twice the reference width reaches a full reference width to each side.
    const float wide = layout.reference.x * 2;
    // Eight pixels are enough for one flat colour, which shows no stretching. The wall strip is
    // made before the floor strip, so the floor covers it where the two overlap.
    engine::Image* wallStrip =
        Box("WallExtension", surfaces, KidsRoomArt::Rect(std::string(data.name) + "WallStrip", {8, 8}, data.wall, 0),
            geometry.Centre(wall), {wide, geometry.Size(wall).y + 2 * layout.reference.y});
    // Grows downwards only. With a floor 200 high and a reference height of 1000, the strip is
    // 2200 high and centred 1000 lower, so its upper edge is still 100 above the floor's centre,
    // level with the floor's own.
    engine::Image* floorStrip =
        Box("FloorExtension", surfaces, KidsRoomArt::Rect(std::string(data.name) + "FloorStrip", {8, 8}, data.floor, 0),
            geometry.Centre(floor) - Vector2{0, layout.reference.y},
            {wide, geometry.Size(floor).y + 2 * layout.reference.y});

    std::vector<engine::Ref<engine::Image>> otherWindows;
    KidsRoomWindowPlaceHolder* primaryWindow = nullptr;
    for (const Table::Category& category : data.categories) {
        com::Merrowin::InventoryMapper::MenuItem menuItem;
        menuItem.name = category.name;
        // Compares addresses to unlock the first category alone. The loop variable has to stay a
        // reference, since a copy would never have the first element's address.
        menuItem.isLocked = &category != &data.categories.front();
        // The button shows the category's first item, so each category needs at least one.
        menuItem.image = KidsRoomArt::MenuIcon(category, category.items[0], kMenuIconPixels);
        if (auto voice = AudioController::AudioClips.find(category.voiceTag);
            voice != AudioController::AudioClips.end())
            menuItem.ObjectAudio = voice->second;
        // Copied before any sub-item is added: name, lock, icon and voice are shared, while each
        // inventory gets its own list of pictures below.
        com::Merrowin::InventoryMapper::MenuItem placedItem = menuItem;
        // Placed pictures are drawn for the first spot's size, because that is the spot that takes
        // the drop.
        const Vector2 targetSize = geometry.Size(category.targets.front());
        for (const Table::Item& item : category.items) {
            // Both lists must use the same item name, since a dropped copy carries only that name
            // and its placed picture is looked up by it.
            menuItem.menuSubItems.push_back({item.name, KidsRoomArt::MenuIcon(category, item, kMenuIconPixels)});
            placedItem.menuSubItems.push_back({item.name, KidsRoomArt::Placed(category, item, targetSize)});
        }
        // Both entries are moved from here, so the spots below read the table's category instead.
        room.menu->inventory.menuItems.push_back(std::move(menuItem));
        room.placed->inventory.menuItems.push_back(std::move(placedItem));

        for (std::size_t n = 0; n < category.targets.size(); ++n) {
            const Table::Target& spot = category.targets[n];
            const Vector2 centre = geometry.Centre(spot);
            const Vector2 size = geometry.Size(spot);
            const bool surface = category.draw == Draw::Wall || category.draw == Draw::Floor;
            const bool window = std::string(category.name) == "Window";
            const bool hanging =
                window || std::string(category.name) == "Chandelier" || std::string(category.name) == "PhotoFrame";
            engine::Transform* layer = surface ? surfaces : hanging ? onWall : onFloor;
            if (window) {
                // The window's frame and curtains stay; the view inside is what the child picks.
                Box("Frame", layer, KidsRoomArt::Rect("WindowFrame", size * 1.16f, kFrame, 18, kFrameRim, 8), centre,
                    size * 1.16f);
                // For a window 200 high the frame ends 116 below the centre and the sill covers
                // 113 to 135, so the two overlap slightly.
                Box("Sill", layer, KidsRoomArt::Rect("Sill", {size.x * 1.4f, 22}, kFrame, 8, kFrameRim, 4),
                    centre - Vector2{0, size.y * 0.62f}, {size.x * 1.4f, 22});
            }
            if (std::string(category.name) == "PhotoFrame") {
                // Made before the spot's own image and 1.3 times as large, so it lies behind and
                // leaves a border of 0.15 of the size on each side.
                Box("Frame", layer,
                    KidsRoomArt::Rect("PhotoFrame", size * 1.3f, Color{0.98f, 0.95f, 0.86f, 1}, 14, kFrameRim, 12),
                    centre, size * 1.3f);
            }
            // The placed picture keeps the spot's colour, so every spot stays white and shows its look in its
            // sprite; an empty spot is see-through.
            engine::SpritePtr empty;
            if (surface) {
                // Walls and floors start in the room's plain colour instead of a ghost, so the
                // room looks whole before the first drop.
                empty = KidsRoomArt::Rect(std::string(data.name) + category.name + "Plain", size,
                                          category.draw == Draw::Wall ? data.wall : data.floor, 0);
            } else if (window) {
                empty = KidsRoomArt::Rect("WindowSky", size, Color{0.80f, 0.90f, 1.0f, 1}, 10);
            } else {
                empty = KidsRoomArt::Ghost(size);
            }
            // The object takes the table's spot name, which the drop handler compares with the
            // category and with the animation table.
            engine::Image* image = Box(spot.name, layer, std::move(empty), centre, size);
            // Place raises this to 1 when an item lands, which is what makes the spot look filled.
            if (!surface) image->SetAlpha(window ? 0.9f : 0.6f);
            if (window) {
                for (const float side : {-1.0f, 1.0f}) {
                    // Each curtain covers 0.48 to 0.76 of the window's width from its centre. It
                    // overlaps the view by 0.02 and, being made later, hides the view's side edge.
                    Box("Curtain", layer, KidsRoomArt::Rect("Curtain", {size.x * 0.28f, size.y * 1.3f}, kCurtain, 20),
                        centre + Vector2{side * size.x * 0.62f, size.y * 0.02f}, {size.x * 0.28f, size.y * 1.3f});
                }
            }
            // From here on only a category's first spot is left; the others skip the placeholder,
            // the hint, the touch and the animations.
            if (n > 0) {
                // Dressed with the primary window; it takes no drop of its own.
                otherWindows.push_back(image);
                continue;
            }
            engine::GameObject* target = image->GetGameObject();
            room.targets.push_back(target);
            com::Merrowin::KidsRoom::KidsRoomPlaceholder* placeHolder = nullptr;
            if (window) {
                // Kept in a variable of its own because the list of other windows is still
                // incomplete at this point.
                primaryWindow = target->AddComponent<KidsRoomWindowPlaceHolder>();
                placeHolder = primaryWindow;
            } else {
                placeHolder = target->AddComponent<com::Merrowin::KidsRoom::KidsRoomPlaceholder>();
            }
            // The hint is 24 larger than the spot in both directions, so its rim stands out by 12
            // on every side, and its faint fill lets the spot show through. As a child of the
            // target it moves and scales with it.
            engine::Image* hint = Box("Hint", target->GetTransform(),
                                      KidsRoomArt::Rect("Hint", size + Vector2{24, 24}, Color{1, 1, 0.6f, 0.25f},
                                                        std::min(size.x, size.y) * 0.2f, Color{1, 0.85f, 0.2f, 1}, 8),
                                      {0, 0}, size + Vector2{24, 24});
            hint->GetGameObject()->SetActive(false);
            placeHolder->currentPlaceholder = hint->GetGameObject();
            if (category.draw == Draw::TableTop || category.draw == Draw::CupboardBody ||
                std::string(category.name) == "Chandelier") {
                // Only these kinds have parts in Touch; for others it would return an empty
                // object.
                auto* touch = target->AddComponent<RoomArrengementAnimHandeler>();
                touch->image = image;
                touch->enableItem = Touch(category, target->GetTransform(), size);
            }
            for (const Table::Animation& row : Table::kAnimations) {
                // Both room and name have to match, so a row for another room's object of the same
                // name is ignored. Targets without a row get no RoomArrange, and the drop handler
                // gives them its small bounce instead.
                if (row.room == roomId && std::string(row.object) == spot.name) AddAnimations(target, row);
            }
            if (category.draw == Draw::Wall) {
                // Sits on the room's group and ties the wall's image to its strip, so a new
                // wallpaper also reaches the screen's edges.
                auto* extension = room.group->AddComponent<KidsRoomBgExtension>();
                extension->bgImage = image;
                extension->bgExtensionImage = wallStrip;
            } else if (category.draw == Draw::Floor) {
                // The same component serves the floor: it copies sprite and colour from one image
                // to another, whatever they show.
                auto* extension = room.group->AddComponent<KidsRoomBgExtension>();
                extension->bgImage = image;
                extension->bgExtensionImage = floorStrip;
                // The skirting board between wall and floor.
                Box("Skirting", onWall, KidsRoomArt::Rect("Skirting", {layout.reference.x * 2, 18}, kSkirting, 0),
                    centre + Vector2{0, size.y * 0.5f}, {layout.reference.x * 2, 18});
            }
        }
    }
    // Set only after the loop, when the list is complete. A room without a window category has no
    // primary window to give it to.
    if (primaryWindow) primaryWindow->_windows = otherWindows;
    // Only room 1 has this furniture. Added last to the floor layer, it is drawn over that layer's
    // targets.
    if (roomId == 1) DiningTable(onFloor, geometry);
    return room;
}
