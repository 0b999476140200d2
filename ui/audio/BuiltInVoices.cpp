#include "ui/audio/BuiltInVoices.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "ui/audio/AudioController.h"

namespace fs = std::filesystem;

fs::path BuiltInVoices::Folder() {
    if (const char* set = std::getenv("MERROWIN_VOICES"); set && *set) return set;
#ifdef MERROWIN_VOICE_DIR
    return MERROWIN_VOICE_DIR;
#else
    return {};
#endif
}

const std::map<std::string, BuiltInVoices::Clip>& BuiltInVoices::Of(const std::string& language) {
    // The clips never change, so they are kept for the run (a test's own folder is a key of its own).
    static std::map<std::string, std::map<std::string, Clip>> read;
    const fs::path folder = Folder() / language;
    const auto [entry, added] = read.try_emplace(folder.string());
    if (!added) return entry->second;
    std::error_code error;
    if (language.empty() || !fs::is_directory(folder, error)) {
        engine::Log::Warning("No spoken words in " + folder.string() + "; instruments stand in for them");
        return entry->second;
    }
    // Decoded when first played: the start-up road does not wait for some hundred words.
    for (const auto& file : fs::directory_iterator(folder, error)) {
        if (file.path().extension() != ".mp3") continue;
        entry->second.emplace(file.path().stem().string(), engine::AudioClip::Deferred(file.path()));
    }
    return entry->second;
}

void BuiltInVoices::Apply(const std::string& language) {
    for (const auto& [tag, clip] : Of(language)) AudioController::AudioClips[tag] = clip;
}
