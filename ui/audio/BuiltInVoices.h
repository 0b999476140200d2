#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// The app's own spoken words (praise, letters, numbers, names and intros), spoken at build time into
// "<folder>/<Language>/<tag>.mp3" and entered by tag into the voice-over table, so every tag a game looks
// up there (AudioController::VoiceOr, PraiseClips) says its word; a fetched voice-over of the same tag is
// entered after them and wins. The folder is the build's, or MERROWIN_VOICES where the environment names one.
// Each clip is decoded when first played. A missing folder leaves its tags to their stand-ins after one log
// line; a file that cannot be decoded plays as silence, with one log line when first played.
class BuiltInVoices {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static std::filesystem::path Folder();
    // The clips of `language` by tag, each clip named after its tag; read once per folder and language.
    static const std::map<std::string, Clip>& Of(const std::string& language);
    // Enters them into AudioController::AudioClips over entries of the same tags; other entries stay.
    static void Apply(const std::string& language);
};
