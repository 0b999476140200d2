#pragma once

#include <array>
#include <string_view>

namespace engine {

// The virtual buttons and axes code polls by name, and the keys behind them.
struct ButtonBinding {
    std::string_view name;
    std::array<std::string_view, 2> keys;  // empty entries unused
    bool primaryPointer;                   // the left mouse button or the first touch
};

struct AxisBinding {
    std::string_view name;
    std::string_view negativeKey;
    std::string_view positiveKey;
};

inline constexpr std::array kButtonBindings{
    ButtonBinding{"Fire1", {"left ctrl", ""}, true},
    ButtonBinding{"Cancel", {"escape", ""}, false},
    ButtonBinding{"Submit", {"return", "enter"}, false},
};

inline constexpr std::array kAxisBindings{
    AxisBinding{"Horizontal", "left", "right"},
    AxisBinding{"Vertical", "down", "up"},
};

}  // namespace engine
