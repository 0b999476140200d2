#include "arrangement_games/kids_music/KidsMusicSounds.h"

#include <string>

#include "arrangement_games/kids_music/KidsMusicTable.h"
#include "engine/audio/InstrumentSynth.h"
#include "ui/audio/InstrumentSounds.h"

namespace {

using engine::InstrumentSynth;
using Clip = std::shared_ptr<const engine::AudioClip>;

// Without the soundfont a drum still thumps at a low pitch rather than going silent.
constexpr double kDrumStandInHz = 110;

Clip Note(const char* instrumentName, InstrumentSynth::Instrument instrument, int key, double seconds,
          double standInHz) {
    // Piano key 60 becomes "KidsMusic/Piano/60"; the instrument part keeps apart keys that two
    // instruments share, such as 60 on piano and guitar.
    const std::string name = std::string("KidsMusic/") + instrumentName + "/" + std::to_string(key);
    return InstrumentSounds::OrTone(InstrumentSounds::Note(name, instrument, key, seconds), name, standInHz, seconds);
}

}  // namespace

Clip KidsMusicSounds::Piano(int key) {
    return Note("Piano", InstrumentSynth::Program(KidsMusicTable::kPianoProgram), key, KidsMusicTable::kPianoSeconds,
                InstrumentSynth::KeyFrequency(key));
}

Clip KidsMusicSounds::Guitar(int key) {
    return Note("Guitar", InstrumentSynth::Program(KidsMusicTable::kGuitarProgram), key, KidsMusicTable::kGuitarSeconds,
                InstrumentSynth::KeyFrequency(key));
}

Clip KidsMusicSounds::Xylophone(int key) {
    return Note("Xylophone", InstrumentSynth::Program(KidsMusicTable::kXylophoneProgram), key,
                KidsMusicTable::kXylophoneSeconds, InstrumentSynth::KeyFrequency(key));
}

Clip KidsMusicSounds::Drum(int key) {
    return Note("Drum", InstrumentSynth::Percussion(), key, KidsMusicTable::kDrumSeconds, kDrumStandInHz);
}
