#pragma once

#include "engine/data/JsonRecord.h"
#include "foundation/constants/EService.h"

// The app's settings asset: the debug switch of the custom log and the sign-in and storage back-ends. It
// is the built-in resource "GameSettings" (a JSON object); a missing, damaged or non-object resource gives
// the defaults (false, None, None) and a log line naming the asset. Members the resource lacks, or holds
// with the wrong type, keep their defaults.
class GameSettings {
public:
    static constexpr const char* GameSettingsAssetName = "GameSettings";
    // Where such an asset sits among the app's resources, and its file extension.
    static constexpr const char* GameSettingsPath = "resources/";
    static constexpr const char* GameSettingsAssetExtension = ".json";

    bool debugMode = false;
    EService LoginService = EService::None;
    EService StorageService = EService::None;

    // Loaded on first use and kept for the rest of the run.
    static GameSettings& GetInstance();
    // A fresh read of the resource, not cached.
    static GameSettings Load();

    void ReadJson(const engine::JsonRecord& json);
};
