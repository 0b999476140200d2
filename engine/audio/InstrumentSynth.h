#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "AudioClip.h"

namespace engine {

// Instrument notes and short pieces rendered offline from a General MIDI soundfont with FluidSynth (no
// audio driver, nothing on the device thread) into clips at the mixer's rate. The soundfont is opened on
// first use, and only the instruments a render names are read from it. Without it (missing or damaged)
// every render gives nullptr after one log line, so callers fall back to their own plain sounds.
class InstrumentSynth {
public:
    static constexpr int kPercussionBank = 128;
    // A piece longer than this is refused, so a bad note list cannot allocate without bound.
    static constexpr double kMaxSeconds = 60.0;

    // A General MIDI program (0 is the grand piano) of a bank; bank 128 holds the drum kits.
    struct Instrument {
        int bank = 0;
        int program = 0;
        bool operator==(const Instrument&) const = default;
    };
    static constexpr Instrument Program(int program) { return {0, program}; }
    static constexpr Instrument Percussion(int kit = 0) { return {kPercussionBank, kit}; }

    struct Note {
        Instrument instrument;
        int key = 60;         // MIDI key: 60 is middle C, 69 is A4 (440 Hz); a drum kit's key picks the drum
        int velocity = 100;   // 1..127
        double start = 0;     // seconds into the piece
        double length = 0.5;  // seconds held before the key is let go
    };

    struct Options {
        // The loudest sample of the clip; 0 keeps the synth's own level.
        float peak = 0.5f;
        // Longest ring after the last key is let go; the clip ends earlier where it has fallen silent.
        double maxTail = 2.0;
        // Above 0: the clip is exactly this long, cut short with a brief fade or padded with silence.
        double length = 0;
        // With a length: what rings past the end is laid over the start instead, so it loops seamlessly.
        bool loop = false;
    };

    static InstrumentSynth& Get();
    // MERROWIN_SOUNDFONT when set, else Debian's General MIDI soundfont.
    static std::filesystem::path DefaultSoundFont();
    static double KeyFrequency(int key);
    // The nearest MIDI key to a frequency (0 for none, such as a rest).
    static int NearestKey(double frequency);

    // Renders from another soundfont from the next call on; the old one is closed.
    void SetSoundFont(std::filesystem::path file);
    const std::filesystem::path& SoundFont() const { return soundFont_; }
    // Opens the soundfont if it is not yet open; false (logged once per soundfont) when it cannot be.
    bool Available();

    std::shared_ptr<const AudioClip> RenderNote(std::string name, Instrument instrument, int key, int velocity,
                                                double seconds, const Options& options);
    std::shared_ptr<const AudioClip> RenderNote(std::string name, Instrument instrument, int key, int velocity,
                                                double seconds);
    std::shared_ptr<const AudioClip> Render(std::string name, std::span<const Note> notes, const Options& options);

private:
    struct State;
    InstrumentSynth();
    ~InstrumentSynth();
    bool OpenLocked();
    // Puts the instrument on a channel of the piece; false when the soundfont lacks it.
    bool Select(int channel, Instrument instrument);

    std::mutex mutex_;
    std::filesystem::path soundFont_;
    std::unique_ptr<State> state_;
    bool tried_ = false;
};

}  // namespace engine
