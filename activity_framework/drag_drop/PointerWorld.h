#pragma once

#include "engine/math/Vector3.h"

namespace com::Merrowin::Utils {

// Where the finger is in the world: its screen position through the main camera at depth 0, z = 0.
// Without a main camera the screen position itself.
class PointerWorld {
public:
    static engine::Vector3 Point();
};

}  // namespace com::Merrowin::Utils
