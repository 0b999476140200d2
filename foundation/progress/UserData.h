#pragma once

#include <map>
#include <string>

#include "engine/data/JsonRecord.h"

// One install's progress record in the cloud ("user_activity_data"). The field names are the JSON names.
// `id` is the install's pseudonymous cloud id, never the device id itself, and `dToken` is never filled
// by this app: the push token stays on the device.
struct UserData {
    // Activity name -> {"total_attempts", "sucess_count", "spent_time"}.
    using Activities = std::map<std::string, std::map<std::string, int>>;

    std::string id;
    Activities activities;
    int coins = 0;
    int daysSinceInstalled = 0;
    std::string installDate;
    std::string activeDate;
    int sessionCount = 0;
    std::string dToken;

    void ReadJson(const engine::JsonRecord& json);
    nlohmann::ordered_json ToJson() const;
};
