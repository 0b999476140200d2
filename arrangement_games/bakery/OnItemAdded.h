#pragma once

#include <string>

#include "engine/core/Component.h"

// The bowl's contents: an ingredient counted into the bowl shows the child named after it, when the
// bowl has one.
class OnItemAdded : public engine::Component {
public:
    void OnItemPlaced(const std::string& ingredientName);
};
