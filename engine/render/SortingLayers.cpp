/*
 * Ranks layers by their place in a name list that always contains Default, the fallback for
 * unknown names.
 */
#include "SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::string_view kDefault = "Default";
}

SortingLayers::SortingLayers(World& /*world*/) : names_{std::string(kDefault)} {}

void SortingLayers::Define(std::vector<std::string> names) {
    // Defining Sky and Hud gives Default 0, Sky 1, Hud 2; a listed Default keeps its place.
    if (std::find(names.begin(), names.end(), kDefault) == names.end())
        names.insert(names.begin(), std::string(kDefault));
    names_ = std::move(names);
}

int SortingLayers::Rank(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    // Warns once per name, as lookups repeat while drawing.
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.emplace_back(name);
        Log::Warning("render: unknown sorting layer '" + std::string(name) + "', drawn as Default");
    }
    return Rank(kDefault);
}

}  // namespace engine
