/*
 * Chooses the script while the object is being built; the base class then does the answering.
 * LoadScript tries up to three folders in order and stops at the first file that yields a script.
 * The world must already hold the Application service, since its package id is read in the
 * constructor.
 */
#include "LocalRemoteSettings.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/support/ScriptFile.h"
#include "engine/app/Application.h"

namespace platform {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kEditionFolders{{
    {"com.brelmor.merrowin", "merrowin"},
    {"com.lunabell.pebblix", "mossy_pip"},
}};

}  // namespace

LocalRemoteSettings::LocalRemoteSettings(engine::World& world, const PlatformSettings& settings)
    : ScriptedRemoteSettings(world, LoadScript(settings, world.Service<engine::Application>().PackageId())) {}

std::string_view LocalRemoteSettings::EditionFolder(std::string_view packageId) {
    for (const auto& [package, folder] : kEditionFolders) {
        if (package == packageId) return folder;
    }
    return {};
}

RemoteSettingsScript LocalRemoteSettings::LoadScript(const PlatformSettings& settings, std::string_view packageId) {
    const auto content = ScriptFile::ContentFolder(settings.contentUrl);
    const auto edition = EditionFolder(packageId);
    // Stays empty unless both parts are known: without the edition the path would name the parent
    // folder, and without the content folder it would be a relative one.
    const std::filesystem::path editionFolder =
        content.empty() || edition.empty() ? std::filesystem::path() : content / "remote-settings" / edition;
    for (const auto& folder : {settings.PlatformFolder(), editionFolder, content}) {
        if (folder.empty()) continue;
        // A file that does not load or yields no script does not end the search; the next folder
        // gets its turn.
        if (auto object = ScriptFile::Load(folder / kFileName)) {
            if (auto script = RemoteSettingsScript::FromJson(*object)) return *script;
        }
    }
    // A content folder without the file means a content path read wrongly or a file left out: say so.
    if (!content.empty())
        engine::Log::Warning("[platform] no remote settings under " + content.string() +
                             "; the built-in defaults apply");
    // Its answers flag stays true, so a fetch still raises FetchCompleted and a caller waiting for
    // it is not left hanging.
    RemoteSettingsScript none;
    none.origin = "default";
    return none;
}

}  // namespace platform
