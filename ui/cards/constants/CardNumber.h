#pragma once

namespace Kestrelwood::Constants {

// ZERO marks an empty slot; the others are the face values.
enum class CardNumber {
    ZERO = 0,
    ACE = 1,
    TWO = 2,
    THREE = 3,
    FOUR = 4,
    FIVE = 5,
    SIX = 6,
    SEVEN = 7,
    EIGHT = 8,
    NINE = 9,
    TEN = 10,
    JACK = 11,
    QUEEN = 12,
    KING = 13,
};

}  // namespace Kestrelwood::Constants
