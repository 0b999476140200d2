#pragma once

// The switches the app hands the platform stand-ins at start-up.

#include <filesystem>
#include <string>

namespace platform {

struct PlatformSettings {
    // The persistent data folder; the stand-ins keep their files under <dataFolder>/platform/.
    std::filesystem::path dataFolder;
    // The content folder or server (file:// or http://), as `--content` gives it.
    std::string contentUrl;
    // The reachability probe's URL; empty means the content server's version file.
    std::string probeUrl;
    // `--offline`: the network reads as unreachable, whatever the probe would say.
    bool offline = false;
    // Only a window run may start the desktop's opener for links and mail.
    bool windowRun = false;
    // Where the gallery's albums go; tests point it at a temporary folder.
    std::filesystem::path picturesFolder;
    // `--microphone-permission`: how the microphone permission stands and what the dialog answers
    // (RuntimePermissions::StanceNamed).
    std::string microphonePermission = "granted";

    // $XDG_PICTURES_DIR, else $HOME/Pictures; empty when neither is known.
    static std::filesystem::path DefaultPicturesFolder();
    // <dataFolder>/platform, the stand-ins' own folder.
    std::filesystem::path PlatformFolder() const { return dataFolder.empty() ? dataFolder : dataFolder / "platform"; }
};

}  // namespace platform
