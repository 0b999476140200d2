#pragma once

#include "main_menu/category_hub/CategoryPanel.h"

// The hub's page of the ARRANGEMENT category.
class ArrangementsPanel : public CategoryPanel {
public:
    ArrangementsPanel() { category = Merrowin::Constants::Activities::ARRANGEMENT; }
};
