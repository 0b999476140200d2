/*
 * Chooses the remote settings script before the scripted base class is constructed with it; the
 * first file that both loads and parses wins.
 */
#include "LocalRemoteSettings.h"

#include "ScriptFile.h"

namespace platform {

LocalRemoteSettings::LocalRemoteSettings(engine::World& world, const PlatformSettings& settings)
    : ScriptedRemoteSettings(world, LoadScript(settings)) {}

RemoteSettingsScript LocalRemoteSettings::LoadScript(const PlatformSettings& settings) {
    for (const auto& folder : {settings.PlatformFolder(), ScriptFile::ContentFolder(settings.contentUrl)}) {
        // An empty folder would leave the bare file name, which resolves against the working
        // directory.
        if (folder.empty())
            continue;
        if (auto object = ScriptFile::Load(folder / kFileName)) {
            if (auto script = RemoteSettingsScript::FromJson(*object))
                return *script;
        }
    }
    RemoteSettingsScript none;
    none.origin = "default";
    return none;
}

}  // namespace platform
