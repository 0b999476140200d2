#pragma once

#include "activity_framework/tracking/SubActivities.h"
#include "engine/core/Component.h"
#include "main_menu/category_hub/Activities.h"

// Marks a hub tile with its category, or a category page's button with its game.
class MerrowinActivityType : public engine::Component {
public:
    Merrowin::Constants::Activities Activity = Merrowin::Constants::Activities::NONE;
    SubActivities SubActivity = SubActivities::NONE;
};
