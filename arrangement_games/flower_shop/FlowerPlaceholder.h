#pragma once

#include <string>

#include "activity_framework/placeholders/CommonPlaceHolder.h"

// A light drop target of the flower shop: it shows its child named like the dropped item and keeps the
// others as they are; it does not count as placed, so the Done gate and the watering never read it.
class FlowerPlaceholder : public CommonPlaceHolder {
public:
    void OnItemPlaced(const std::string& itemName) override;
};
