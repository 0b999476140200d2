/*
 * Steps a wrapping counter. With IterationCount 3 the calls give false, false, true; with 1 or
 * less, each call gives true.
 */
#include "services/ad_kit/IterationCounter.h"

#include <string>

#include "engine/core/Log.h"

namespace brm::ads {

bool IterationCounter::MoveNext() {
    engine::Log::AppInfo("IterationCounter: " + std::to_string(currentCount));
    if (currentCount + 1 < IterationCount) {
        ++currentCount;
        return false;
    }
    currentCount = 0;
    return true;
}

}  // namespace brm::ads
