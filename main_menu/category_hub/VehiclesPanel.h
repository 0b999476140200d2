#pragma once

#include "main_menu/category_hub/CategoryPanel.h"

// The hub's page of the VEHICLES category.
class VehiclesPanel : public CategoryPanel {
public:
    VehiclesPanel() { category = Merrowin::Constants::Activities::VEHICLES; }
};
