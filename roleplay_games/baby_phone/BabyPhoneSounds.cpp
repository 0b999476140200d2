/*
 * Makes the toy phone's sounds in code, from short note lists or shaped noise. Most go through
 * Play, which renders the steps with InstrumentSynth and, if that gives no clip, as a SoundSynth
 * melody. Animals and ambient sounds are chosen by id, while the indexed families shift one
 * pattern in pitch so that neighbours differ.
 */
#include "roleplay_games/baby_phone/BabyPhoneSounds.h"

#include <initializer_list>
#include <map>

#include "engine/audio/InstrumentSynth.h"
#include "engine/audio/ShapedNoise.h"
#include "ui/audio/SoundSynth.h"

namespace {

using engine::InstrumentSynth;
using Clip = std::shared_ptr<const engine::AudioClip>;

// One note: key is a MIDI key number, and start and length are seconds, with start counted from
// the beginning of the clip. List steps in order of start, since Play works out the rests from the
// step before.
struct Step {
    int key;
    double start;
    double length;
    int velocity = 110;
};

// Notes of one instrument, or the same as plain tones where the soundfont is missing.
Clip Play(const std::string& name, int program, std::initializer_list<Step> steps, double maxTail = 0.6) {
    std::vector<InstrumentSynth::Note> notes;
    std::vector<SoundSynth::Note> tones;
    double end = 0;
    for (const Step& s : steps) {
        // Programs count from zero, so celesta is 8 here though General MIDI lists print it as 9.
        notes.push_back({InstrumentSynth::Program(program), s.key, s.velocity, s.start, s.length});
        // The melody is a plain sequence in units of 0.1 s, so a gap becomes a rest of frequency
        // 0. For Dog the first note lasts 1.6 units, the gap from 0.16 to 0.3 gives a rest of 1.4,
        // and the second note lasts 2. Overlapping notes get no rest and follow one another: Cat
        // takes 0.7 s this way instead of 0.65.
        if (s.start > end) tones.push_back({0, (s.start - end) / 0.1});
        tones.push_back({InstrumentSynth::KeyFrequency(s.key), s.length / 0.1});
        end = s.start + s.length;
    }
    InstrumentSynth::Options options;
    options.maxTail = maxTail;
    if (Clip clip = InstrumentSynth::Get().Render("BabyPhone/" + name, notes, options)) return clip;
    return SoundSynth::Melody("BabyPhone/" + name, tones, 0.1, 0.4f);
}

// General MIDI programs.
constexpr int kCelesta = 8, kMusicBox = 10, kMarimba = 12, kXylophone = 13, kViolin = 40, kPizzicato = 45,
              kTrumpet = 56, kTuba = 58, kMutedTrumpet = 59, kBrass = 61, kOcarina = 79, kKalimba = 108,
              kWoodblock = 115, kFretNoise = 120, kSeashore = 122, kBirdTweet = 123, kTelephone = 124;

Clip Noise(const std::string& name, engine::ShapedNoise::Shape shape) {
    return engine::ShapedNoise::Make("BabyPhone/" + name, shape);
}

}  // namespace

// Ids must match the table's animal ids exactly, case included; another id gives null, which the
// sound board's PlaySound skips.
Clip BabyPhoneSounds::Animal(const std::string& id) {
    if (id == "Cow") return Play(id, kTuba, {{41, 0, 1.1}});
    if (id == "Dog") return Play(id, kMutedTrumpet, {{52, 0, 0.16}, {50, 0.3, 0.2}});
    if (id == "Cat") return Play(id, kViolin, {{79, 0, 0.25}, {76, 0.2, 0.45}});
    // Keys 34 and 36 sound together from 0.05 to 0.85 s, a close low pair that makes a rough
    // growl.
    if (id == "Tiger") return Play(id, kBrass, {{34, 0, 0.9, 127}, {36, 0.05, 0.8, 120}});
    if (id == "Elephant") return Play(id, kTrumpet, {{72, 0, 0.2}, {79, 0.15, 0.8, 127}});
    if (id == "Monkey") return Play(id, kOcarina, {{72, 0, 0.15}, {76, 0.2, 0.15}, {79, 0.4, 0.15}, {84, 0.6, 0.4}});
    if (id == "Rabbit") return Play(id, kPizzicato, {{84, 0, 0.1}, {86, 0.15, 0.1}, {84, 0.3, 0.1}});
    if (id == "Bird") return Play(id, kBirdTweet, {{72, 0, 0.9}});
    if (id == "Hen") return Play(id, kWoodblock, {{67, 0, 0.1}, {67, 0.18, 0.1}, {67, 0.36, 0.1}, {72, 0.6, 0.2}});
    return nullptr;
}

Clip BabyPhoneSounds::Ambient(const std::string& id) {
    // These settings are shared by every noise below; each branch changes only the band and the
    // wobble.
    engine::ShapedNoise::Shape shape;
    shape.seconds = 3.0;
    shape.attack = 0.15;
    shape.decay = 0.4;
    shape.peak = 0.3f;
    if (id == "Rain") {
        shape.fromHz = shape.toHz = 2800;
        shape.q = 0.6;
        shape.wobbleHz = 0.5;
        return Noise(id, shape);
    }
    if (id == "Beach") {
        // Goes on to the noise at the end only if Play gives no clip at all.
        if (Clip waves = Play(id, kSeashore, {{60, 0, 2.8, 100}}, 0.5)) return waves;
    }
    // A narrow band (q 12) with a fast wobble makes a thin trill, where the rain's q of 0.6 leaves
    // a broad hiss.
    if (id == "Night") {
        shape.fromHz = shape.toHz = 4600;
        shape.q = 12;
        shape.wobbleHz = 24;
        return Noise(id, shape);
    }
    if (id == "Campfire") {
        if (Clip fire = Play(id, kFretNoise,
                             {{40, 0, 0.1},
                              {52, 0.35, 0.1},
                              {45, 0.8, 0.1},
                              {57, 1.1, 0.1},
                              {43, 1.7, 0.1},
                              {50, 2.1, 0.1},
                              {47, 2.6, 0.1}},
                             0.3))
            return fire;
    }
    // Reached by unknown ids too, so they get a soft noise sweeping from 300 to 900 Hz instead of
    // null.
    shape.fromHz = 300;
    shape.toHz = 900;
    return Noise(id, shape);
}

// A rising major chord, a whole tone higher for each index: 0 gives keys 67, 71, 74 and 1 gives
// 69, 73, 76.
Clip BabyPhoneSounds::Fruit(int index) {
    const int k = 67 + 2 * index;
    return Play("Fruit" + std::to_string(index), kMarimba, {{k, 0, 0.15}, {k + 4, 0.12, 0.15}, {k + 7, 0.24, 0.3}});
}

// The same chord shape falling, so index 0 gives 67, 64, 60.
Clip BabyPhoneSounds::Vegetable(int index) {
    const int k = 60 + 2 * index;
    return Play("Vegetable" + std::to_string(index), kXylophone,
                {{k + 7, 0, 0.15}, {k + 4, 0.12, 0.15}, {k, 0.24, 0.3}});
}

// Adds the octave on top: index 0 gives 72, 76, 79, 84. The top key stays within MIDI's 127 up to
// index 21.
Clip BabyPhoneSounds::Colour(int index) {
    const int k = 72 + 2 * index;
    return Play("Colour" + std::to_string(index), kCelesta,
                {{k, 0, 0.12}, {k + 4, 0.1, 0.12}, {k + 7, 0.2, 0.12}, {k + 12, 0.3, 0.4}});
}

Clip BabyPhoneSounds::Emoji(int index) {
    const int keys[] = {72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91};
    // The index must not be negative; from 12 on the notes repeat, though the clip name keeps the
    // full index.
    const int k = keys[index % 12];
    return Play("Emoji" + std::to_string(index), kKalimba, {{k, 0, 0.2}, {k + 5, 0.15, 0.3}});
}

// The tail limit of 0.3 s keeps the ring under about 1.9 s.
Clip BabyPhoneSounds::Ring() {
    if (Clip ring = Play("Ring", kTelephone, {{72, 0, 1.6}}, 0.3)) return ring;
    return nullptr;
}

// The order is fixed, music box first and march second. Their last notes end at 7.8 s and 5.3 s,
// each with up to 1 s of tail.
std::vector<Clip> BabyPhoneSounds::Tunes() {
    // Twinkle-like and a little march, on the music box and the xylophone.
    std::vector<Clip> tunes;
    tunes.push_back(Play("TuneBox", kMusicBox,
                         {{72, 0.0, 0.4},
                          {72, 0.5, 0.4},
                          {79, 1.0, 0.4},
                          {79, 1.5, 0.4},
                          {81, 2.0, 0.4},
                          {81, 2.5, 0.4},
                          {79, 3.0, 0.8},
                          {77, 4.0, 0.4},
                          {77, 4.5, 0.4},
                          {76, 5.0, 0.4},
                          {76, 5.5, 0.4},
                          {74, 6.0, 0.4},
                          {74, 6.5, 0.4},
                          {72, 7.0, 0.8}},
                         1.0));
    tunes.push_back(Play("TuneMarch", kXylophone,
                         {{67, 0.0, 0.25},
                          {72, 0.3, 0.25},
                          {76, 0.6, 0.25},
                          {79, 0.9, 0.5},
                          {76, 1.5, 0.25},
                          {79, 1.8, 0.6},
                          {67, 2.7, 0.25},
                          {72, 3.0, 0.25},
                          {76, 3.3, 0.25},
                          {79, 3.6, 0.5},
                          {76, 4.2, 0.25},
                          {72, 4.5, 0.8}},
                         1.0));
    return tunes;
}
