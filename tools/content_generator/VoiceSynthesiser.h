#pragma once

// Speaks lines at build time: English with festival's HTS voice (espeak-ng's English where festival or the
// voice is missing, with a warning), Spanish with espeak-ng, each encoded to a mono MP3 with lame. One
// synthesiser is one worker: it keeps its festival running between lines (FestivalSession). A folder of
// finished MP3s, named by the text, the voice that spoke it and the settings, keeps later builds, and other
// checkouts sharing the folder, from running any synthesiser again; each enters it in one rename, so an
// interrupted build leaves no half clip. The programs run directly (no shell), the text passed in a file.
// Not here: which lines exist, or spreading them over workers (VoiceWorkers).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class FestivalSession;

class VoiceSynthesiser {
public:
    struct Line {
        std::string file;      // where the MP3 goes, a path from the content root
        std::string language;  // "English" or "Spanish", as the localisation catalogue names them
        std::string text;
    };
    // A synthesiser voice and how its output is encoded; both are part of a clip's cache name.
    struct Voice {
        const char* name;
        const char* settings;
    };
    static constexpr Voice kFestivalEnglish{"festival:cmu_us_slt_arctic_hts", "lame-m-48k/2"};
    static constexpr Voice kEspeakEnglish{"espeak-ng:en-us", "lame-m-48k/2"};
    static constexpr Voice kEspeakSpanish{"espeak-ng:es", "lame-m-48k/2"};

    // An empty cache folder means every line is spoken afresh.
    explicit VoiceSynthesiser(std::filesystem::path cache);
    ~VoiceSynthesiser();
    VoiceSynthesiser(const VoiceSynthesiser&) = delete;
    VoiceSynthesiser& operator=(const VoiceSynthesiser&) = delete;

    // Writes the MP3 of `line` to `to`; false with Error() on failure.
    bool Speak(const Line& line, const std::filesystem::path& to);
    // Speaks an English line with festival's voice only (no stand-in: its word times are the point) and gives
    // each spoken word's start in seconds. The times are cached beside the clip.
    bool SpeakTimed(const Line& line, const std::filesystem::path& to, std::vector<float>& wordStarts);
    const std::string& Error() const { return error_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }
    int Spoken() const { return spoken_; }
    int FromCache() const { return fromCache_; }

    static bool KnowsLanguage(const std::string& language);
    // The cache's file name: a hash of the voice, its settings, the language and the text.
    static std::string CacheName(const Line& line, const Voice& voice);

private:
    // Speaks into a WAV with `voice`; false when that synthesiser did not.
    bool SpeakWav(const Line& line, const Voice& voice, const std::filesystem::path& wav);
    // Encodes `wav` into `mp3` through a temporary beside it.
    bool Encode(const std::filesystem::path& wav, const std::filesystem::path& mp3);
    bool RunProgram(const std::vector<std::string>& arguments);
    bool Fail(std::string error);
    // A name beside `target` no other worker or process uses.
    std::filesystem::path Beside(const std::filesystem::path& target, const std::string& suffix);
    // Copies `from` to `to` under a temporary name and renames it, so no reader of `to` (another build reading
    // the cache) ever sees half a clip; false when it could not.
    bool CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to);

    std::filesystem::path cache_;
    std::unique_ptr<FestivalSession> festival_;
    std::string error_;
    std::vector<std::string> warnings_;
    bool festivalFailed_ = false;
    int spoken_ = 0;
    int fromCache_ = 0;
    long temporaries_ = 0;
};
