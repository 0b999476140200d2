/*
 * Two constant tables describe the menu's tap toys, one for each edition. A toy's row ties it to
 * an anchor and a sideways offset, and puts it either near the ground or in the sky. The shared
 * size and edge distances apply to whichever table is in use.
 */
#pragma once

// Where the menu's toys stand and how they look, in canvas units.
namespace MainMenuSceneryData {

enum class Toy { Bomb, Snowman, Speaker, Horse, Sheep, Bee, Star, Santa, Drum, Bonfire };
enum class Row { Ground, Sky };

struct ToyPlace {
    Toy toy;
    const char* name;
    const char* emoji;
    // Both tables use slots 0 to 2, so three anchors cover every row.
    int slot;  // which of the anchors
    // Sideways distance from the anchor, negative to the left: around an anchor at 400, -100 gives
    // 300 and 100 gives 500.
    float dx;
    Row row;
};

constexpr float kToySize = 104.0f;
constexpr float kGroundLift = 92.0f;  // above the bottom edge
constexpr float kSkyDrop = 110.0f;    // below the top edge

constexpr ToyPlace kMerrowinToys[] = {
    {Toy::Bomb, "Bomb", "\xF0\x9F\x92\xA3", 0, -100, Row::Ground},
    {Toy::Speaker, "Speaker", "\xF0\x9F\x94\x8A", 0, 100, Row::Ground},
    {Toy::Bee, "Bee", "\xF0\x9F\x90\x9D", 0, 0, Row::Sky},
    {Toy::Horse, "Horse", "\xF0\x9F\x8E\xA0", 1, -100, Row::Ground},
    {Toy::Snowman, "Snowman", "\xE2\x9B\x84", 1, 100, Row::Ground},
    {Toy::Sheep, "Sheep", "\xF0\x9F\x90\x91", 2, -60, Row::Ground},
};

constexpr ToyPlace kMossyPipToys[] = {
    {Toy::Bomb, "Bomb", "\xF0\x9F\x92\xA3", 0, -100, Row::Ground},
    {Toy::Speaker, "Speaker", "\xF0\x9F\x94\x8A", 0, 100, Row::Ground},
    {Toy::Star, "Star", "\xF0\x9F\x8C\x9F", 0, 0, Row::Sky},
    {Toy::Santa, "Santa", "\xF0\x9F\x8E\x85", 1, -100, Row::Ground},
    {Toy::Snowman, "Snowman", "\xE2\x9B\x84", 1, 100, Row::Ground},
    {Toy::Drum, "Drum", "\xF0\x9F\xA5\x81", 2, -100, Row::Ground},
    {Toy::Bonfire, "Bonfire", "\xF0\x9F\x94\xA5", 2, 100, Row::Ground},
};

constexpr float kSheepWalk = 150.0f;
constexpr float kBeeFlight = 160.0f;

}  // namespace MainMenuSceneryData
