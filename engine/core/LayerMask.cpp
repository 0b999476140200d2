/*
 * Keeps one process-wide table of layer names, written by Define and searched by NameToLayer, on
 * which GetMask relies. Names are not checked for duplicates.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Built on first use, so it is ready even for callers that run during static initialisation.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

void LayerMask::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("layer " + std::to_string(layer) + " is outside 0.." + std::to_string(kLayerCount - 1));
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        // An empty name must not match, or it would find the first unnamed layer. With duplicates
        // the lowest layer wins.
        if (!name.empty() && names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        // Layers 0 and 5 give 1 | 32 = 33; layer 31 sets the sign bit, so a valid mask can be
        // negative.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
