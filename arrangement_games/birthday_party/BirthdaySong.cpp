#include "arrangement_games/birthday_party/BirthdaySong.h"

#include <iterator>
#include <vector>

#include "engine/audio/InstrumentSynth.h"
#include "ui/audio/SoundSynth.h"

namespace {

using engine::InstrumentSynth;

struct Step {
    int key;  // MIDI key; 0 is a rest
    double beats;
};

constexpr int G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79;

// Each phrase starts on its pick-up ("hap-py"), so "birth" lands on the bar; the last bar's rest leaves the
// beat where the next round's pick-up comes in.
constexpr Step kMelody[] = {
    {G4, 0.75}, {G4, 0.25}, {A4, 1}, {G4, 1}, {C5, 1}, {B4, 2},           // happy birthday to you
    {G4, 0.75}, {G4, 0.25}, {A4, 1}, {G4, 1}, {D5, 1}, {C5, 2},           // happy birthday to you
    {G4, 0.75}, {G4, 0.25}, {G5, 1}, {E5, 1}, {C5, 1}, {B4, 1}, {A4, 1},  // happy birthday dear ...
    {F5, 0.75}, {F5, 0.25}, {E5, 1}, {C5, 1}, {D5, 1}, {C5, 3}, {0, 2},   // happy birthday to you
};
// The chord root of each bar of three beats, the first bar starting after the opening pick-up.
constexpr int C3 = 48, F3 = 53, G3 = 55;
constexpr int kBars[] = {C3, G3, G3, C3, C3, F3, G3, C3};
constexpr float kPeak = 0.32f;
constexpr float kPlainAmplitude = 0.2f;

const InstrumentSynth::Instrument kMusicBox = InstrumentSynth::Program(10);
const InstrumentSynth::Instrument kBass = InstrumentSynth::Program(32);
const InstrumentSynth::Instrument kChords = InstrumentSynth::Program(11);

}  // namespace

std::shared_ptr<const engine::AudioClip> BirthdaySong::Tune(std::string name) {
    const double beat = kSecondsPerBeat;
    std::vector<InstrumentSynth::Note> notes;
    std::vector<SoundSynth::Note> plain;
    double at = 0;
    for (const Step& step : kMelody) {
        if (step.key > 0) notes.push_back({kMusicBox, step.key, 104, at, step.beats * beat * 0.9});
        plain.push_back({step.key > 0 ? InstrumentSynth::KeyFrequency(step.key) : 0.0, step.beats});
        at += step.beats * beat;
    }
    // The bass on each bar's first beat, the chord on its second and third: oom-pah-pah.
    for (int bar = 0; bar < static_cast<int>(std::size(kBars)); ++bar) {
        const double start = (bar * 3 + 1) * beat;
        const int root = kBars[bar];
        notes.push_back({kBass, root - 12, 86, start, beat * 0.9});
        for (int chordBeat : {1, 2}) {
            for (int step : {0, 4, 7})
                notes.push_back({kChords, root + 12 + step, 48, start + chordBeat * beat, beat * 0.7});
        }
    }
    InstrumentSynth::Options options;
    options.peak = kPeak;
    options.length = kBeats * beat;
    options.loop = true;
    if (auto clip = InstrumentSynth::Get().Render(name, notes, options)) return clip;
    return SoundSynth::Melody(std::move(name), plain, beat, kPlainAmplitude);
}
