#pragma once

namespace Kestrelwood::Constants {

// Seconds a player has for a turn; OFF plays without a timer.
enum class TurnTime {
    TEN = 10,
    FIFTEEN = 15,
    TWENTY = 20,
    THIRTY = 30,
    FOURTYFIVE = 45,
    SIXTY = 60,
    OFF = -1,
};

}  // namespace Kestrelwood::Constants
