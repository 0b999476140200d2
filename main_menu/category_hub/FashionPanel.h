#pragma once

#include "main_menu/category_hub/CategoryPanel.h"

// The hub's page of the FASHION category.
class FashionPanel : public CategoryPanel {
public:
    FashionPanel() { category = Merrowin::Constants::Activities::FASHION; }
};
