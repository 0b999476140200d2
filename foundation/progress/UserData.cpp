/*
 * Converts the record to and from JSON. Both directions spell out the same eight keys, so a new or
 * renamed field has to be changed in both methods, or it is lost on a round trip.
 */
#include "foundation/progress/UserData.h"

void UserData::ReadJson(const engine::JsonRecord& json) {
    json.Read("id", id);
    json.Read("activities", activities);
    json.Read("coins", coins);
    json.Read("daysSinceInstalled", daysSinceInstalled);
    json.Read("installDate", installDate);
    json.Read("activeDate", activeDate);
    json.Read("sessionCount", sessionCount);
    json.Read("dToken", dToken);
}

nlohmann::ordered_json UserData::ToJson() const {
    // Started as an explicit object because a default json value is null: with no activities the
    // field is then written as {} rather than null.
    nlohmann::ordered_json activityList = nlohmann::ordered_json::object();
    for (const auto& [name, values] : activities) activityList[name] = values;
    return {{"id", id},
            {"activities", std::move(activityList)},
            {"coins", coins},
            {"daysSinceInstalled", daysSinceInstalled},
            {"installDate", installDate},
            {"activeDate", activeDate},
            {"sessionCount", sessionCount},
            {"dToken", dToken}};
}
