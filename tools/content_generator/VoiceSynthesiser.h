#pragma once

// Speaks the sample content's voice-overs at build time: English with festival's HTS voice (espeak-ng's
// English where festival or the voice is missing, with a warning), Spanish with espeak-ng, each encoded to a
// mono MP3 with lame. A folder of finished MP3s named by what was spoken and how keeps rebuilds from
// running any synthesiser again. The programs run directly (no shell), the text passed in a file.
// Not here: which lines exist (the generator reads them from the sources' voice_overs.json).

#include <filesystem>
#include <string>
#include <vector>

class VoiceSynthesiser {
public:
    struct Line {
        std::string file;      // where the MP3 goes, a path from the content root
        std::string language;  // "English" or "Spanish", as the localisation catalogue names them
        std::string text;
    };

    // An empty cache folder means every line is spoken afresh.
    explicit VoiceSynthesiser(std::filesystem::path cache);

    // Writes the MP3 of `line` to `to`; false with Error() on failure.
    bool Speak(const Line& line, const std::filesystem::path& to);
    const std::string& Error() const { return error_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }
    int Spoken() const { return spoken_; }
    int FromCache() const { return fromCache_; }

    static bool KnowsLanguage(const std::string& language);
    // The cache's file name: a hash of the recipe, the language and the text.
    static std::string CacheName(const Line& line);

private:
    bool Synthesise(const Line& line, const std::filesystem::path& mp3);
    bool RunProgram(const std::vector<std::string>& arguments);
    bool Fail(std::string error);

    std::filesystem::path cache_;
    std::string error_;
    std::vector<std::string> warnings_;
    bool festivalFailed_ = false;
    int spoken_ = 0;
    int fromCache_ = 0;
};
