#include "learning_games/rainbow/RainbowSounds.h"

#include <initializer_list>

#include "engine/audio/InstrumentSynth.h"
#include "learning_games/rainbow/RainbowTable.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"

namespace {

using engine::InstrumentSynth;
using Clip = std::shared_ptr<const engine::AudioClip>;

constexpr InstrumentSynth::Instrument kCelesta = InstrumentSynth::Program(8);
constexpr InstrumentSynth::Instrument kVibraphone = InstrumentSynth::Program(11);
constexpr InstrumentSynth::Instrument kPiano = InstrumentSynth::Program(0);
constexpr InstrumentSynth::Instrument kHarp = InstrumentSynth::Program(46);
constexpr InstrumentSynth::Instrument kTinkleBell = InstrumentSynth::Program(112);
constexpr double kStep = 0.12;

// Keys struck `kStep` apart, or the same as sine tones when the soundfont is missing.
Clip Run(const std::string& name, InstrumentSynth::Instrument instrument, std::initializer_list<int> keys,
         double hold = 0.35) {
    std::vector<InstrumentSynth::Note> notes;
    std::vector<SoundSynth::Note> tones;
    double start = 0;
    // Both lists are filled side by side so that the fallback has the same keys. Four keys start
    // at 0, 0.12, 0.24 and 0.36 s, each held for `hold`.
    for (int key : keys) {
        notes.push_back({instrument, key, 100, start, hold});
        tones.push_back({InstrumentSynth::KeyFrequency(key), 1});
        start += kStep;
    }
    InstrumentSynth::Options options;
    options.maxTail = 1.0;
    if (Clip clip = InstrumentSynth::Get().Render(name, notes, options)) return clip;
    // The sine tones follow `kStep` alone; `hold` and the instrument have no effect here.
    return SoundSynth::Melody(name, tones, kStep, 0.35f);
}

}  // namespace

// `band` indexes the table unchecked, so it must be 0 to 6.
Clip RainbowSounds::Note(int band) {
    const int key = RainbowTable::kBands[band].key;
    return Run(std::string("Rainbow/Note/") + RainbowTable::kBands[band].name, kVibraphone, {key}, 0.6);
}

Clip RainbowSounds::ColourStandIn(int band) {
    const int key = RainbowTable::kBands[band].key;
    return Run(std::string("Rainbow/Colour/") + RainbowTable::kBands[band].name, kCelesta, {key, key + 12});
}

Clip RainbowSounds::ModeStandIn(bool music) {
    if (music) return Run("Rainbow/MusicMode", kPiano, {60, 64, 67, 72});
    return Run("Rainbow/ColourMode", kCelesta, {72, 76, 79, 84});
}

// Each cloud sounds five semitones above the one before: clouds 0 to 3 give keys 55, 60, 65 and
// 70.
Clip RainbowSounds::Puff(int cloud) {
    return Run("Rainbow/Puff" + std::to_string(cloud), kHarp, {55 + 5 * cloud}, 0.25);
}

std::vector<Clip> RainbowSounds::CloudSounds() {
    return {InstrumentSounds::Whoosh("Rainbow/CloudWhoosh", 0.5), Run("Rainbow/CloudHarp", kHarp, {60, 64, 67, 71, 74}),
            Run("Rainbow/CloudBells", kTinkleBell, {84, 81, 79}), InstrumentSounds::Chime("Rainbow/CloudChime")};
}
