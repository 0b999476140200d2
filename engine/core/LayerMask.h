#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 object layers. Layers 0 "Default" and 5 "UI" are always there; the app names the others
// once at start-up (Define). Masks are bit sets of layers, as physics queries take them.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    static void Define(int layer, std::string name);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
