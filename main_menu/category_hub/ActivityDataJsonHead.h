#pragma once

#include <vector>

#include "main_menu/category_hub/HubActivityData.h"

namespace Merrowin::Framework {

// The hub's layout record: {"ActivityData":[{"Name","Order","Visibility","SubActivityData":[...]}]}.
// Entries that are not objects are skipped.
struct ActivityDataJsonHead {
    std::vector<Merrowin::Framework::ActivityData> ActivityData;

    void ReadJson(const engine::JsonRecord& json);
};

}  // namespace Merrowin::Framework
