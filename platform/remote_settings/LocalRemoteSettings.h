#pragma once

#include <string_view>

#include "platform/PlatformSettings.h"
#include "ScriptedRemoteSettings.h"

namespace platform {

// The desktop's remote settings: a scripted service whose script is remote_config.json, looked for first
// in <data>/platform/, then in the file:// content folder's remote-settings/<edition>/ (the edition from
// the package id) and then beside the content. Without a file every fetch is answered with origin
// "default", so the app keeps its built-in values.
class LocalRemoteSettings : public ScriptedRemoteSettings {
public:
    static constexpr const char* kFileName = "remote_config.json";

    LocalRemoteSettings(engine::World& world, const PlatformSettings& settings);

    static RemoteSettingsScript LoadScript(const PlatformSettings& settings, std::string_view packageId = {});
    // The bundled content's folder name for a package id; empty for an unknown package.
    static std::string_view EditionFolder(std::string_view packageId);
};

}  // namespace platform
