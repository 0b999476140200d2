/*
 * Maps a dropped item's name and the dish on show to the component and clip that should play. The
 * rows of kRows are searched by name, and the dish number (0 pizza, 1 burger, 2 pasta) then picks
 * one of the three entries in the row found. An unlisted item, an unknown dish and a pairing
 * without a clip all give the same kNone, so a caller has one case to handle. The table is
 * constant and the lookup keeps no state, so calls may come in any order.
 */
#include "arrangement_games/pizza_burger_pasta/PBPTable.h"

#include <string_view>

namespace {

using Player = PBPTable::Player;

// The order of plays is tied to the dish numbers, because AnimationFor uses the dish as the index;
// reordering the dishes means reordering every row.
struct Row {
    std::string_view item;
    // By dish: pizza, burger, pasta; or, for an item that plays on any dish, the same entry three times.
    PBPTable::Play plays[3];
};

// The clip is null here, so test player before reading clip. CarrierOf is no substitute for that
// test: it returns an object name for Player::None too.
constexpr PBPTable::Play kNone{Player::None, nullptr};
// It builds a single entry; an item plays on any dish only because its row repeats that entry in
// all three columns.
constexpr PBPTable::Play Any(Player player, const char* clip) { return {player, clip}; }

// The clips dropped items play; the "any dish" rows look their dish's component up whatever is shown.
constexpr Row kRows[] = {
    {"Red", {{Player::Pizza, "RedAnimation"}, kNone, {Player::Pasta, "RedAnimation"}}},
    {"Yellow", {{Player::Pizza, "YellowAnimation"}, kNone, {Player::Pasta, "YellowAnimation"}}},
    {"Green", {{Player::Pizza, "GreenAnimation"}, kNone, {Player::Pasta, "GreenAnimation"}}},
    {"Bell Pepper", {{Player::Pizza, "PepperAnimation"}, kNone, {Player::Pasta, "PepperPasthaAnimation"}}},
    {"Mix Veg 1", {{Player::Pizza, "MixVeg1Animation"}, kNone, {Player::Pasta, "Veg1PasthaAnimation"}}},
    {"Mix Veg 2", {{Player::Pizza, "MixVeg2Animation"}, kNone, {Player::Pasta, "Veg2PasthaAnimation"}}},
    {"Olives", {{Player::Pizza, "OlivesAnimation"}, kNone, {Player::Pasta, "OlivesPasthaAnimation"}}},
    {"Veg1",
     {Any(Player::Burger, "Veg1Animation"), Any(Player::Burger, "Veg1Animation"),
      Any(Player::Burger, "Veg1Animation")}},
    {"Veg2",
     {Any(Player::Burger, "Veg2Animation"), Any(Player::Burger, "Veg2Animation"),
      Any(Player::Burger, "Veg2Animation")}},
    {"Veg3",
     {Any(Player::Burger, "Veg3Animation"), Any(Player::Burger, "Veg3Animation"),
      Any(Player::Burger, "Veg3Animation")}},
    {"Veg4",
     {Any(Player::Burger, "Veg4Animation"), Any(Player::Burger, "Veg4Animation"),
      Any(Player::Burger, "Veg4Animation")}},
    {"Veg5",
     {Any(Player::Burger, "Veg5Animation"), Any(Player::Burger, "Veg5Animation"),
      Any(Player::Burger, "Veg5Animation")}},
    {"Crispy Patty",
     {Any(Player::Burger, "CrispyPattyAnimation"), Any(Player::Burger, "CrispyPattyAnimation"),
      Any(Player::Burger, "CrispyPattyAnimation")}},
    {"Veg Patty",
     {Any(Player::Burger, "VegPattyAnimation"), Any(Player::Burger, "VegPattyAnimation"),
      Any(Player::Burger, "VegPattyAnimation")}},
    {"Nonveg Patty",
     {Any(Player::Burger, "NonvegPattyAnimation"), Any(Player::Burger, "NonvegPattyAnimation"),
      Any(Player::Burger, "NonvegPattyAnimation")}},
    {"Spicy Patty",
     {Any(Player::Burger, "SpicyPattyAnimation"), Any(Player::Burger, "SpicyPattyAnimation"),
      Any(Player::Burger, "SpicyPattyAnimation")}},
    {"Mozzrilla",
     {Any(Player::Burger, "MozzrillaAnimation"), Any(Player::Burger, "MozzrillaAnimation"),
      Any(Player::Burger, "MozzrillaAnimation")}},
    {"Chedder", {kNone, {Player::Burger, "ChedderAnimation"}, {Player::Pasta, "ChedderPasthaAnimation"}}},
    {"Permesan", {kNone, {Player::Burger, "PermesanAnimation"}, kNone}},
    {"Parmesan",
     {Any(Player::Pasta, "PermesanPasthaAnimation"), Any(Player::Pasta, "PermesanPasthaAnimation"),
      Any(Player::Pasta, "PermesanPasthaAnimation")}},
    {"Mozzrila", {kNone, kNone, {Player::Pasta, "MozrilaPasthaAnimation"}}},
    {"Corn",
     {Any(Player::Pasta, "CornAnimation"), Any(Player::Pasta, "CornAnimation"), Any(Player::Pasta, "CornAnimation")}},
    {"Salami",
     {Any(Player::Pasta, "SalamiAnimation"), Any(Player::Pasta, "SalamiAnimation"),
      Any(Player::Pasta, "SalamiAnimation")}},
    {"Panner",
     {Any(Player::Pasta, "PanneerAnimation"), Any(Player::Pasta, "PanneerAnimation"),
      Any(Player::Pasta, "PanneerAnimation")}},
    {"Chicken-sausage",
     {Any(Player::Pasta, "ChickenAnimation"), Any(Player::Pasta, "ChickenAnimation"),
      Any(Player::Pasta, "ChickenAnimation")}},
};

}  // namespace

// For example, "Chedder" gives kNone on the pizza (0), ChedderAnimation on the burger (1) and
// ChedderPasthaAnimation on the pasta (2), while "Corn" gives the pasta's CornAnimation for all
// three.
PBPTable::Play PBPTable::AnimationFor(int dish, std::string_view itemName) {
    // The dish indexes a three-entry array below, so anything outside 0 to 2 has to leave here.
    if (dish < 0 || dish > 2) return kNone;
    for (const Row& row : kRows) {
        // The match is exact, including case and spaces: "Mozzrilla" and "Mozzrila" are separate
        // rows with different clips. The first match wins, so a second row of the same name would
        // never be reached.
        if (row.item == itemName) return row.plays[dish];
    }
    return kNone;
}
