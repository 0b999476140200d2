#pragma once

#include "main_menu/category_hub/CategoryPanel.h"

// The hub's page of the ACTIVITIES category.
class ActivitesPanel : public CategoryPanel {
public:
    ActivitesPanel() { category = Merrowin::Constants::Activities::ACTIVITIES; }
};
