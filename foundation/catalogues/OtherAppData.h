/*
 * Holds an app's name, thumbnail and one link for each of three stores, set by the constructor or
 * read from JSON.
 */
#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace GameData {

// One of our other apps with its store links.
class OtherAppData {
public:
    std::string AppName = "other App";
    std::string ThumbnailLink;
    std::string AppStoreLink;
    std::string GooglePlayLink;
    std::string AmazonAppsLink;

    OtherAppData() = default;
    // Google Play comes before the App Store here, but after it among the members. All parameters
    // are strings, so swapped arguments still compile.
    OtherAppData(std::string name, std::string thumbnail, std::string googlePlay, std::string appStore,
                 std::string amazon)
        : AppName(std::move(name)),
          ThumbnailLink(std::move(thumbnail)),
          AppStoreLink(std::move(appStore)),
          GooglePlayLink(std::move(googlePlay)),
          AmazonAppsLink(std::move(amazon)) {}

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("AppName", AppName);
        json.Read("ThumbnailLink", ThumbnailLink);
        json.Read("AppStoreLink", AppStoreLink);
        json.Read("GooglePlayLink", GooglePlayLink);
        json.Read("AmazonAppsLink", AmazonAppsLink);
    }
};

}  // namespace GameData
