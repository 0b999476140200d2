/*
 * Finds the pictures folder from the environment; a variable that is unset, empty or not an
 * absolute path is passed over.
 */
#include "PlatformSettings.h"

#include <cstdlib>

namespace platform {

std::filesystem::path PlatformSettings::DefaultPicturesFolder() {
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures == '/') return pictures;
    if (const char* home = std::getenv("HOME"); home && *home == '/') return std::filesystem::path(home) / "Pictures";
    return {};
}

}  // namespace platform
