#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The play summary written to "InGameAnalytics.json": every value is decimal text, the members in this order.
struct InGameAnalyticsParams {
    std::string User_ID;
    std::string ActivitiesPlayed;
    std::string ActivitiesCompleted;
    std::string DailyPlayableTime;
    std::string WeeklyPlayableTime;

    nlohmann::ordered_json ToJson() const {
        return {{"User_ID", User_ID},
                {"ActivitiesPlayed", ActivitiesPlayed},
                {"ActivitiesCompleted", ActivitiesCompleted},
                {"DailyPlayableTime", DailyPlayableTime},
                {"WeeklyPlayableTime", WeeklyPlayableTime}};
    }
};
