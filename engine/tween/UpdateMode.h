#pragma once

namespace engine {

// Which frame phase advances a tween.
enum class UpdateMode {
    Normal,  // after Update, routines and delayed calls
    Late,    // after LateUpdate
    Fixed,   // in each fixed step
};

}  // namespace engine
