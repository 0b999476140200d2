#pragma once

#include <cstdint>
#include <string>

namespace com::Merrowin::Core {

// A variant a game offers (a recipe, a juice): the key of its entry in a state machine's flow.
struct Item {
    std::int32_t id = 0;
    std::string Name;
};

}  // namespace com::Merrowin::Core
