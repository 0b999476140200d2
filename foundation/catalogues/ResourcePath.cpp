/*
 * Finds the resource folder afresh on each call and builds the paths of JSON files below it,
 * without testing that they exist.
 */
#include "foundation/catalogues/ResourcePath.h"

#include <cstdlib>

std::filesystem::path ResourcePath::Root() {
    if (const char* setting = std::getenv("MERROWIN_RESOURCES"); setting && *setting) return setting;
#ifdef MERROWIN_RESOURCE_DIR
    return MERROWIN_RESOURCE_DIR;
#else
    return "resources";
#endif
}

std::optional<std::filesystem::path> ResourcePath::TextResource(std::string_view resource) {
    // Normalising folds inner steps first: "a/../b" becomes "b" and passes, "a/../../b" becomes
    // "../b" and is refused.
    const std::filesystem::path relative = std::filesystem::path(resource).lexically_normal();
    // The test for an empty resource comes first because an empty path has no first element to
    // read.
    if (resource.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    return Root() / (relative.string() + ".json");
}
