#pragma once

#include <vector>

#include "main_menu/category_hub/CommonData.h"
#include "main_menu/category_hub/SubActivityData.h"

namespace Merrowin::Framework {

// One category of the hub's layout record and its buttons. Named ActivityData in the record; the file
// name keeps it apart from the selection screen's list.
struct ActivityData : CommonData {
    std::vector<Merrowin::Framework::SubActivityData> SubActivityData;

    void ReadJson(const engine::JsonRecord& json);
};

}  // namespace Merrowin::Framework
