/*
 * Builds the menu tune as one list of timed instrument notes and renders it into a looping clip.
 * Tune walks kMelody, then kHarmony, then an optional drum grid, placing each part by its own
 * start times from zero, so the parts line up only while they cover the same 32 beats. The mood
 * changes which instruments play and whether drums join. If the render gives no clip, the melody
 * alone is played as plain tones.
 */
#include "ui/audio/MenuMusic.h"

#include <iterator>
#include <vector>

#include "engine/audio/InstrumentSynth.h"
#include "ui/audio/SoundSynth.h"

namespace {

using engine::InstrumentSynth;
using Instrument = InstrumentSynth::Instrument;

// The phrase loops cleanly back to its start: 32 beats, 8 bars of four.
constexpr SoundSynth::Note kMelody[] = {
    {523.25, 1}, {659.25, 1}, {783.99, 1}, {659.25, 1},  {698.46, 1}, {880.00, 1}, {783.99, 2},
    {659.25, 1}, {587.33, 1}, {523.25, 1}, {587.33, 1},  {659.25, 2}, {0, 1},      {392.00, 1},
    {523.25, 1}, {659.25, 1}, {783.99, 1}, {1046.50, 1}, {987.77, 1}, {783.99, 1}, {880.00, 2},
    {783.99, 1}, {698.46, 1}, {659.25, 1}, {587.33, 1},  {523.25, 3}, {0, 1},
};
// The root of the major chord under each half bar (two beats), as a MIDI key in the bass octave.
constexpr int kC = 48, kF = 53, kG = 55;
// Has to cover the phrase exactly: 16 entries of 2 beats are 32 beats, the same as the melody's
// total. A melody edit that moves a half bar needs its root changed here.
constexpr int kHarmony[] = {kC, kC, kF, kC, kC, kG, kC, kG, kC, kC, kG, kF, kG, kG, kC, kC};
constexpr double kBeatsPerChord = 2;
constexpr float kPlainAmplitude = 0.18f;
constexpr float kPeak = 0.3f;

struct Band {
    Instrument melody;
    Instrument bass;
    Instrument chords;
    bool beat;
};

Band BandFor(MenuMusic::Mood mood) {
    switch (mood) {
        case MenuMusic::Mood::Lively:
            return {InstrumentSynth::Program(13), InstrumentSynth::Program(32), InstrumentSynth::Program(0), true};
        case MenuMusic::Mood::Calm:
            return {InstrumentSynth::Program(10), InstrumentSynth::Program(46), InstrumentSynth::Program(11), false};
        case MenuMusic::Mood::Menu:
            break;
    }
    // Menu breaks out of the switch to here, and so would a value outside the enum, so every call
    // gets a band.
    return {InstrumentSynth::Program(12), InstrumentSynth::Program(45), InstrumentSynth::Program(24), true};
}

}  // namespace

std::shared_ptr<const engine::AudioClip> MenuMusic::Tune(std::string name, double secondsPerBeat, Mood mood) {
    const Band band = BandFor(mood);
    const double beat = secondsPerBeat;
    std::vector<InstrumentSynth::Note> notes;
    double at = 0;
    for (const SoundSynth::Note& note : kMelody) {
        if (note.frequency > 0) {
            // Adding 0.5 rounds to the nearest beat, because the summed `at` may fall just short:
            // 3.9999 becomes 4 and still counts as the start of a bar.
            const bool downbeat = static_cast<int>(at / beat + 0.5) % 4 == 0;
            notes.push_back({band.melody, InstrumentSynth::NearestKey(note.frequency), downbeat ? 110 : 96, at,
                             note.beats * beat * 0.9});
        }
        // Advances for rests too, which add no note but must keep their time.
        at += note.beats * beat;
    }
    for (int i = 0; i < static_cast<int>(std::size(kHarmony)); ++i) {
        const double start = i * kBeatsPerChord * beat;
        const int root = kHarmony[i];
        // Root 48 gives a bass note at key 36 and a chord at 60, 64 and 67, two octaves above the
        // bass.
        notes.push_back({band.bass, root - 12, 92, start, kBeatsPerChord * beat * 0.9});
        // The chord answers on the second beat of its half bar.
        for (int step : {0, 4, 7}) notes.push_back({band.chords, root + 12 + step, 58, start + beat, beat * 0.8});
    }
    if (band.beat) {
        const auto drums = InstrumentSynth::Percussion();
        for (int eighth = 0; eighth < static_cast<int>(kBeats) * 2; ++eighth) {
            const double start = eighth * beat / 2;
            notes.push_back({drums, 70, eighth % 2 ? 34 : 46, start, beat / 4});     // shaker
            if (eighth % 8 == 0) notes.push_back({drums, 36, 70, start, beat / 2});  // kick on each bar
            if (eighth % 8 == 4) notes.push_back({drums, 37, 55, start, beat / 2});  // side stick on beat 3
        }
    }
    InstrumentSynth::Options options;
    options.peak = kPeak;
    options.length = kBeats * beat;
    options.loop = true;
    // `name` is copied here, not moved, since the fallback below still needs it.
    if (auto clip = InstrumentSynth::Get().Render(name, notes, options)) return clip;
    return SoundSynth::Melody(std::move(name), kMelody, secondsPerBeat, kPlainAmplitude);
}
