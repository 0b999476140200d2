#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "AdTypes.h"

namespace platform {

// How the scripted ads network answers a unit's loads.
struct AdUnitScript {
    bool fill = true;
    std::string error = "No fill";  // the load error when there is no fill
    double loadDelaySeconds = 0.0;
};

// How a shown full-screen ad behaves.
struct AdShowScript {
    enum class Outcome { Close, FailToOpen };
    Outcome outcome = Outcome::Close;
    double closeAfterSeconds = 1.0;
    // Rewarded kinds grant the reward at this time after opening, if it comes before the close; a negative
    // time withholds it (the child closed the ad early).
    double rewardAtSeconds = 0.5;
    AdReward reward{"Reward", 1};
    std::string openError = "The ad failed to show";
};

// The whole script. As a file (ads.json):
//   {"can_show":true,"units":{"int-a":{"fill":false,"error":"No fill","load_delay_s":0.5}},
//    "default_unit":{"fill":true},"shows":{"interstitial":{"close_after_s":3},
//    "rewarded":{"outcome":"fail_to_open"}}}
struct AdsScript {
    bool canShow = true;
    AdUnitScript defaultUnit;
    std::map<std::string, AdUnitScript> units;
    std::map<AdKind, AdShowScript> shows;  // by kind; a kind without one closes after a second

    const AdUnitScript& Unit(const std::string& unit) const;
    AdShowScript Show(AdKind kind) const;

    static AdsScript FromJson(const nlohmann::json& object);
};

}  // namespace platform
