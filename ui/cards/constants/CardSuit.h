#pragma once

namespace Kestrelwood::Constants {

// The numbers are stored and sent as they stand; NONE marks an empty slot.
enum class CardSuit {
    NONE = 0,
    SPADE = 1,
    HEART = 2,
    CLUB = 3,
    DIAMOND = 4,
};

}  // namespace Kestrelwood::Constants
