/*
 * Lowers the countdown only after matched frames: 5.0 s less a 0.2 s frame is 4.8, shown as "5".
 */
#include "roleplay_games/salon_tools/SalonRubCountdown.h"

#include <cmath>

void SalonRubCountdown::EndFrame(double deltaSeconds) {
    if (!matched_) return;
    matched_ = false;
    seconds_ -= deltaSeconds;
    if (seconds_ < 0) seconds_ = 0;
}

std::string SalonRubCountdown::Text() const {
    if (seconds_ <= 0) return "0";
    return std::to_string(static_cast<int>(std::lround(seconds_)));
}
