#pragma once

#include "PlatformSettings.h"
#include "ScriptedRemoteSettings.h"

namespace platform {

// The desktop's remote settings: a scripted service whose script is remote_config.json, looked for first
// in <data>/platform/ and then beside a file:// content folder. Without a file every fetch is answered
// with origin "default", so the app keeps its built-in values.
class LocalRemoteSettings : public ScriptedRemoteSettings {
  public:
    static constexpr const char* kFileName = "remote_config.json";

    LocalRemoteSettings(engine::World& world, const PlatformSettings& settings);

    static RemoteSettingsScript LoadScript(const PlatformSettings& settings);
};

}  // namespace platform
