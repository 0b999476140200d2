/*
 * Renders clips from MIDI key numbers, first on a synthesised instrument and, when that gives no
 * clip, as a plain melody of the same keys. Tunes and the tagged runs go through Run, single notes
 * through InstrumentSounds, and both fall back to Plain. A key of 0 in a list is silent but still
 * takes its beat on either path.
 */
#include "learning_games/music_keys/MusicSounds.h"

#include <span>
#include <vector>

#include "learning_games/music_keys/MusicTable.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"

namespace {

using engine::InstrumentSynth;
using Clip = std::shared_ptr<const engine::AudioClip>;

constexpr double kBeat = 0.35;
constexpr float kPlainAmplitude = 0.3f;
constexpr InstrumentSynth::Instrument kPiano = InstrumentSynth::Program(MusicTable::kPiano);
constexpr InstrumentSynth::Instrument kXylo = InstrumentSynth::Program(MusicTable::kXylophone);
constexpr InstrumentSynth::Instrument kKit = InstrumentSynth::Percussion();

// Keys of three nursery tunes, one beat each (0 is a rest).
const std::vector<int>& TuneKeys(int tune) {
    static const std::vector<int> tunes[MusicSounds::kTunes] = {
        {60, 60, 67, 67, 69, 69, 67, 0, 65, 65, 64, 64, 62, 62, 60},
        {64, 62, 60, 62, 64, 64, 64, 0, 62, 62, 62, 0, 64, 67, 67},
        {64, 64, 65, 67, 67, 65, 64, 62, 60, 60, 62, 64, 64, 62, 62},
    };
    // The index is used as it comes, so tune must lie from 0 to kTunes - 1.
    return tunes[tune];
}

Clip Plain(std::string name, const std::vector<int>& keys, double beat) {
    std::vector<SoundSynth::Note> notes;
    // A rest keeps its length of one beat at frequency 0, so the notes after it start when they
    // would in Run.
    for (int key : keys) notes.push_back({key ? InstrumentSynth::KeyFrequency(key) : 0.0, 1});
    return SoundSynth::Melody(std::move(name), notes, beat, kPlainAmplitude);
}

Clip Run(std::string name, InstrumentSynth::Instrument instrument, const std::vector<int>& keys, double beat) {
    std::vector<InstrumentSynth::Note> notes;
    double at = 0;
    for (int key : keys) {
        if (key) notes.push_back({instrument, key, 100, at, beat});
        // Time moves on for rests too: the 0 at index 7 of the first tune leaves 2.45 to 2.8 s
        // empty.
        at += beat;
    }
    InstrumentSynth::Options options;
    if (Clip clip = InstrumentSynth::Get().Render(name, notes, options)) return clip;
    return Plain(std::move(name), keys, beat);
}

void Add(AudioComponentData& data, const char* tag, Clip clip) {
    AudioComponent record;
    record.CustomTriggerTag = tag;
    record.DoLoop = false;
    record.PlayOnAwake = false;
    record.ClipToPlay = std::move(clip);
    data.audioFiles.push_back(std::move(record));
}

}  // namespace

Clip MusicSounds::Key(InstrumentSynth::Instrument instrument, int key) {
    // Bank and program are part of the name, so the same key on two instruments gets two names.
    const std::string name = "Music/" + std::to_string(instrument.bank) + "-" + std::to_string(instrument.program) +
                             "/" + std::to_string(key);
    if (Clip clip = InstrumentSounds::Note(name, instrument, key, MusicTable::kNoteSeconds)) return clip;
    return Plain(name, {key}, MusicTable::kNoteSeconds);
}

Clip MusicSounds::Tune(int tune) { return Run("Music/Tune" + std::to_string(tune), kPiano, TuneKeys(tune), kBeat); }

std::shared_ptr<const AudioComponentData> MusicSounds::Tags() {
    auto data = std::make_shared<AudioComponentData>();
    // The instruments name themselves with a run of their own notes until they have voices.
    Add(*data, "Music", Run("Music/Intro", kPiano, {60, 64, 67, 72}, 0.15));
    Add(*data, "Piano", Run("Music/PianoName", kPiano, {72, 67, 64, 60}, 0.12));
    Add(*data, "Xylo", Run("Music/XyloName", kXylo, {72, 76, 79, 84}, 0.12));
    // On the kit a key picks a drum, not a pitch: snare twice, bass drum, crash.
    Add(*data, "Drum", Run("Music/DrumName", kKit, {38, 38, 36, 49}, 0.12));
    Add(*data, "OnClick", SoundSynth::Tap("Music/Click"));
    return data;
}
