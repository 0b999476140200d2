#pragma once

#include <string>

#include "engine/core/Component.h"

// A drop target on the juice glass whose children are the placed looks, one per item name: the last
// garnish placed is the one that shows.
class JuicerPlaceholder : public engine::Component {
public:
    void OnItemPlaced(const std::string& itemName);
};
