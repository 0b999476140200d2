#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A sound group of the Sounds panel and the items that make it up.
struct SoundCategories {
    std::string name;
    std::vector<engine::Ref<engine::GameObject>> items;
};
