#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace Merrowin::Framework {

// Where one tile or button of the hub goes: `Name` is an enumeration value name (compared lower-cased),
// `Order` its sibling position, `Visibility` whether it shows.
struct CommonData {
    std::string Name;
    int Order = 0;
    bool Visibility = true;

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("Name", Name);
        json.Read("Order", Order);
        json.Read("Visibility", Visibility);
    }
};

}  // namespace Merrowin::Framework
