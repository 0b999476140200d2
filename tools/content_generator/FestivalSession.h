#pragma once

// One festival process kept running and fed line after line, so each line costs its synthesis and not the
// interpreter's start and the voice's load (most of a text2wave run). The text goes in as a quoted Scheme
// string; after each line festival prints a marker, which tells that its WAV file is complete.
// Not here: encoding, caching, or another synthesiser when festival fails (VoiceSynthesiser).

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class FestivalSession {
public:
    // `voice` as festival names it, such as "cmu_us_slt_arctic_hts".
    explicit FestivalSession(std::string voice);
    ~FestivalSession();
    FestivalSession(const FestivalSession&) = delete;
    FestivalSession& operator=(const FestivalSession&) = delete;

    // Speaks `text` into a RIFF WAV at `wav`; false when festival is missing, died or wrote nothing. A dead
    // session is not started again.
    bool Speak(std::string_view text, const std::filesystem::path& wav);
    // As Speak, and gives the time in seconds at which each word festival spoke starts, in order.
    bool SpeakTimed(std::string_view text, const std::filesystem::path& wav, std::vector<float>& wordStarts);
    // The Scheme string literal of `text`: quotes and backslashes escaped, control characters made spaces.
    static std::string Quoted(std::string_view text);

private:
    bool Start();
    // Reads festival's output up to the line that starts with `prefix`; the rest of that line in `rest`.
    bool ReadUntil(std::string_view prefix, std::string& rest, std::vector<std::string>* skipped = nullptr);
    void Stop();

    std::string voice_;
    pid_t child_ = -1;
    std::FILE* in_ = nullptr;   // festival's stdin
    std::FILE* out_ = nullptr;  // festival's stdout
    bool dead_ = false;
    long lines_ = 0;
};
