#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::BakeryArrangement {

// The drop targets of one game variant, set in the scene.
struct ItemPlaceHolder {
    std::string ItemName;
    std::vector<engine::Ref<engine::GameObject>> PlaceHolder;
};

}  // namespace com::Merrowin::BakeryArrangement
