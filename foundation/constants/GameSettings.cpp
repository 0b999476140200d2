#include "foundation/constants/GameSettings.h"

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "foundation/catalogues/ResourcePath.h"

GameSettings& GameSettings::GetInstance() {
    static GameSettings instance = Load();
    return instance;
}

GameSettings GameSettings::Load() {
    const auto file = ResourcePath::TextResource(GameSettingsAssetName);
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    if (!in) {
        engine::Log::Warning(std::string("Settings asset missing, using defaults: ") + GameSettingsAssetName);
        return GameSettings();
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto settings = engine::JsonRecord::Load<GameSettings>(text)) return *settings;
    engine::Log::Warning(std::string("Settings asset unreadable, using defaults: ") + GameSettingsAssetName);
    return GameSettings();
}

void GameSettings::ReadJson(const engine::JsonRecord& json) {
    json.Read("debugMode", debugMode);
    json.ReadEnum("LoginService", LoginService, engine::EnumTable<EService>(kServiceNames));
    json.ReadEnum("StorageService", StorageService, engine::EnumTable<EService>(kServiceNames));
}
