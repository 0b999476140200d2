/*
 * Pausing and quitting share one value, so handlers cannot distinguish them.
 */
#pragma once

namespace brm::appstate {

enum class APPSTATETYPE { PAUSE_OR_QUIT = 0, RESUME = 1 };

}  // namespace brm::appstate
