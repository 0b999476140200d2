#pragma once

#include "main_menu/category_hub/CategoryPanel.h"

// The hub's page of the FOOD category.
class FoodPanel : public CategoryPanel {
public:
    FoodPanel() { category = Merrowin::Constants::Activities::FOOD; }
};
