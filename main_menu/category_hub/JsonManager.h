#pragma once

#include <optional>
#include <string_view>

#include "foundation/singletons/FabloBehaviourSingleton.h"
#include "main_menu/category_hub/ActivityDataJsonHead.h"

// Holds the hub's layout record. Empty until StartManager is given a record; a text that is no record
// leaves it as it was, with one log line, and the pages keep their own layout.
class JsonManager : public FabloBehaviourSingleton<JsonManager> {
public:
    std::optional<Merrowin::Framework::ActivityDataJsonHead> activityData;

    void StartManager(std::string_view json);
};
