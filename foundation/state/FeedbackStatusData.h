/*
 * Holds two plain values and copies them to and from JSON; the launch count is raised by the data
 * manager when it starts.
 */
#pragma once

#include "engine/data/JsonRecord.h"

// The rating state the state record keeps, and the launches it counted.
class FeedbackStatusData {
public:
    bool RatingDone = false;
    int LocalAppSession = 0;

    void ResetRatingFlag() { RatingDone = false; }
    void SetRatingStatus(bool done) { RatingDone = done; }
    void IncrementAppSession() { ++LocalAppSession; }
    int GetCurrentAppSession() const { return LocalAppSession; }

    void ReadJson(const engine::JsonRecord& json) {
        // The key names have to match those in ToJson, or a saved value is not found again on
        // loading.
        json.Read("RatingDone", RatingDone);
        json.Read("LocalAppSession", LocalAppSession);
    }
    nlohmann::ordered_json ToJson() const { return {{"RatingDone", RatingDone}, {"LocalAppSession", LocalAppSession}}; }
};
