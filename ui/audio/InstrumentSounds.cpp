/*
 * Builds the app's sound effects in code, from notes rendered by InstrumentSynth or from
 * ShapedNoise. Run and operator+ assemble note lists, FanfareNotes supplies a shared brass figure,
 * and Play renders the result with common defaults. Effect looks a name up in kRecipes and passes
 * the wanted length to its recipe, while the other public functions build a sound directly.
 * Several recipes call those public functions, so a change to Pop, Tap, Whoosh or Cheer also
 * changes the listed effects that use it.
 */
#include "ui/audio/InstrumentSounds.h"

#include <initializer_list>
#include <vector>

#include "engine/audio/InstrumentSynth.h"
#include "engine/audio/ShapedNoise.h"

namespace {

using engine::InstrumentSynth;
using Clip = std::shared_ptr<const engine::AudioClip>;
using Instrument = InstrumentSynth::Instrument;
using Note = InstrumentSynth::Note;
using Notes = std::vector<Note>;

// General MIDI programs.
constexpr Instrument kCelesta = InstrumentSynth::Program(8);
// Program numbers count from zero: the glockenspiel is the tenth General MIDI instrument, hence 9.
constexpr Instrument kGlockenspiel = InstrumentSynth::Program(9);
constexpr Instrument kMusicBox = InstrumentSynth::Program(10);
constexpr Instrument kVibraphone = InstrumentSynth::Program(11);
constexpr Instrument kMarimba = InstrumentSynth::Program(12);
constexpr Instrument kXylophone = InstrumentSynth::Program(13);
constexpr Instrument kHarp = InstrumentSynth::Program(46);
constexpr Instrument kTimpani = InstrumentSynth::Program(47);
constexpr Instrument kTrumpet = InstrumentSynth::Program(56);
constexpr Instrument kTrombone = InstrumentSynth::Program(57);
constexpr Instrument kMutedTrumpet = InstrumentSynth::Program(59);
constexpr Instrument kBrass = InstrumentSynth::Program(61);
constexpr Instrument kClarinet = InstrumentSynth::Program(71);
constexpr Instrument kOcarina = InstrumentSynth::Program(79);
constexpr Instrument kTinkleBell = InstrumentSynth::Program(112);
constexpr Instrument kApplause = InstrumentSynth::Program(126);
// For this instrument a note's key picks a drum from the kit instead of a pitch.
constexpr Instrument kDrums = InstrumentSynth::Percussion();

// Keys of the General MIDI drum kit.
constexpr int kHandClap = 39;
constexpr int kCrash = 49;
constexpr int kLowBongo = 61;
constexpr int kHighConga = 62;
constexpr int kCabasa = 69;
constexpr int kMaracas = 70;
constexpr int kLongWhistle = 72;
constexpr int kClaves = 75;
constexpr int kHighWoodBlock = 76;
constexpr int kLowWoodBlock = 77;
constexpr int kOpenTriangle = 81;

// This peak and the ring below are Play's defaults, used wherever a sound gives none of its own.
constexpr float kEffectPeak = 0.45f;
constexpr double kEffectRing = 0.6;

// Keys struck one after another, `step` seconds apart, each held `hold` seconds.
Notes Run(Instrument instrument, std::initializer_list<int> keys, double step, double hold, int velocity,
          double start = 0) {
    Notes notes;
    for (int key : keys) {
        notes.push_back({instrument, key, velocity, start, hold});
        // Keys 64 and 65 with a step of 0.5 start at 0 s and 0.5 s. A hold longer than the step
        // makes neighbouring notes overlap.
        start += step;
    }
    return notes;
}

// Layers two lists rather than chaining them: start times are not shifted, so b's notes count from
// the same zero as a's. `a` is a copy, so the caller's list stays as it was.
Notes operator+(Notes a, const Notes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Clip Play(std::string name, const Notes& notes, float peak = kEffectPeak, double ring = kEffectRing,
          double length = 0) {
    InstrumentSynth::Options options;
    options.peak = peak;
    options.maxTail = ring;
    // Jingle alone passes a length; the other callers leave it at 0.
    options.length = length;
    return InstrumentSynth::Get().Render(std::move(name), notes, options);
}

Clip Noise(std::string name, engine::ShapedNoise::Shape shape) {
    return engine::ShapedNoise::Make(std::move(name), shape);
}

// A cheer's brass call: up the chord to a held top note over a timpani roll's last stroke.
Notes FanfareNotes(int root, double step) {
    // With root 72 and step 0.08 the trumpet plays 72, 76 and 79 at 0, 0.08 and 0.16 s, then 84 at
    // 0.24 s, held 0.32 s. The whole figure spans seven steps, so a recipe using s / 6 runs
    // slightly past s.
    return Run(kTrumpet, {root, root + 4, root + 7}, step, step * 0.9, 110) +
           Notes{{kTrumpet, root + 12, 120, step * 3, step * 4},
                 {kBrass, root, 90, step * 3, step * 4},
                 {kTimpani, root - 24, 100, step * 3, step * 2}};
}

using Recipe = Clip (*)(std::string name, double seconds);
// The recipe is a plain function pointer, so the lambdas in the table cannot capture anything. The
// name is a view and needs text that outlives the table, as string literals do.
struct NamedRecipe {
    std::string_view name;
    Recipe recipe;
};

// Shared by the Unused entries: one short marimba note that ignores the requested length.
Clip Soft(std::string name, double) { return Play(std::move(name), Run(kMarimba, {69}, 0, 0.08, 70)); }

// One per name of the app-wide clip list; `seconds` is the length the list asks for, a guide for the pace.
constexpr NamedRecipe kRecipes[] = {
    {"Shake",
     [](std::string name, double s) {
         // Six even strokes, maracas on even turns and cabasa on odd ones, with velocities cycling
         // 90, 95, 100. For s = 0.6 they fall 0.1 s apart.
         Notes notes;
         for (int i = 0; i < 6; ++i)
             notes.push_back({kDrums, i % 2 ? kCabasa : kMaracas, 90 + 5 * (i % 3), s * i / 6, 0.05});
         return Play(std::move(name), notes);
     }},
    {"Drop",
     [](std::string name, double s) {
         // The wood block falls together with the second, lower note: at 0.2 s when s is 0.5.
         return Play(std::move(name), Run(kMarimba, {76, 67}, s * 0.4, s * 0.4, 100) +
                                          Notes{{kDrums, kLowWoodBlock, 80, s * 0.4, 0.05}});
     }},
    {"CheerUp", [](std::string name, double) { return InstrumentSounds::Cheer(std::move(name)); }},
    {"Star",
     [](std::string name, double s) {
         // The three keys start at 0, s / 4 and s / 2, so the triangle sounds with the last one.
         return Play(std::move(name), Run(kGlockenspiel, {96, 100, 103}, s / 4, s / 3, 100) +
                                          Notes{{kDrums, kOpenTriangle, 70, s / 2, 0.2}});
     }},
    {"SubMenuPopup", [](std::string name, double) { return InstrumentSounds::Pop(std::move(name)); }},
    {"Clap",
     [](std::string name, double) {
         return Play(std::move(name), {{kDrums, kHandClap, 115, 0, 0.1}});
     }},
    {"AutoScroll", [](std::string name, double s) { return InstrumentSounds::Whoosh(std::move(name), s); }},
    {"Drag",
     [](std::string name, double s) {
         // Designated initializers must follow the order in which Shape declares its fields;
         // fields left out keep their defaults.
         return Noise(std::move(name), {.seconds = s, .fromHz = 900, .toHz = 1900, .q = 2, .peak = 0.3f, .seed = 2});
     }},
    {"VehicleMoving",
     [](std::string name, double s) {
         // Stays in a low band, 70 to 130 Hz, with a wobble of 9 Hz on top.
         return Noise(
             std::move(name),
             {.seconds = s, .fromHz = 70, .toHz = 130, .q = 3, .attack = 0.3, .wobbleHz = 9, .peak = 0.5f, .seed = 3});
     }},
    {"Birthday",
     [](std::string name, double s) {
         // The opening of the birthday song: G G A G C B, dotted, on a music box.
         const double beat = s / 6;
         // With s = 3 a beat is 0.5 s: the notes start at 0, 0.375, 0.5, 1, 1.5 and 2 s, and the
         // last ends at 3 s. The first note stops at 0.7 of a beat, just before the same key is
         // struck again at 0.75.
         return Play(std::move(name), Notes{{kMusicBox, 67, 100, 0, beat * 0.7},
                                            {kMusicBox, 67, 90, beat * 0.75, beat * 0.25},
                                            {kMusicBox, 69, 100, beat, beat},
                                            {kMusicBox, 67, 100, beat * 2, beat},
                                            {kMusicBox, 72, 105, beat * 3, beat},
                                            {kMusicBox, 71, 100, beat * 4, beat * 2}});
     }},
    {"MenuSound", [](std::string name, double) { return InstrumentSounds::Tap(std::move(name)); }},
    {"BallonTap",
     [](std::string name, double s) {
         // Sweeps downwards, 1800 to 500 Hz, where the other noise effects in this table rise.
         return Noise(std::move(name), {.seconds = s,
                                        .fromHz = 1800,
                                        .toHz = 500,
                                        .q = 0.8,
                                        .attack = 0.03,
                                        .decay = 3,
                                        .peak = 0.55f,
                                        .seed = 4});
     }},
    {"Sparkle",
     [](std::string name, double s) {
         // The bell at s / 2 coincides with the fourth celesta note, three steps of s / 6 in.
         return Play(std::move(name), Run(kCelesta, {84, 88, 91, 96, 100}, s / 6, s / 4, 95) +
                                          Notes{{kTinkleBell, 103, 70, s / 2, 0.1}});
     }},
    {"TimerComplete",
     [](std::string name, double s) {
         return Play(std::move(name), Run(kVibraphone, {91, 96}, s * 0.35, s * 0.5, 110));
     }},
    {"TimerProgress",
     [](std::string name, double) {
         // Passes a ring of 0.1 in place of the default 0.6, which keeps the tick short.
         return Play(std::move(name), {{kDrums, kClaves, 90, 0, 0.04}}, kEffectPeak, 0.1);
     }},
    {"Pouring",
     [](std::string name, double s) {
         return Noise(std::move(name), {.seconds = s,
                                        .fromHz = 500,
                                        .toHz = 1100,
                                        .q = 4,
                                        .attack = 0.2,
                                        .wobbleHz = 13,
                                        .peak = 0.35f,
                                        .seed = 5});
     }},
    {"Unused16", &Soft},
    {"Unused17", &Soft},
    {"WellDone", [](std::string name, double s) { return Play(std::move(name), FanfareNotes(72, s / 6)); }},
    {"Great", [](std::string name, double s) { return Play(std::move(name), FanfareNotes(67, s / 6)); }},
    {"Awesome",
     [](std::string name, double s) {
         // The praise fanfares differ by root: 67 for Great, 72 for WellDone, 76 here. The crash
         // at s / 2 is three steps of s / 6, so it meets the held top note.
         return Play(std::move(name), FanfareNotes(76, s / 6) + Notes{{kDrums, kCrash, 90, s / 2, 0.3}});
     }},
    {"Unused21", &Soft},
    {"TryAgain",
     [](std::string name, double s) {
         // Two falling notes; the second starts halfway and is released at 0.95 of s.
         return Play(std::move(name), Run(kTrombone, {67, 64}, s / 2, s * 0.45, 85));
     }},
    {"Oops",
     [](std::string name, double s) {
         // The bongo marks the first of two falling notes, which follow each other without a gap.
         return Play(std::move(name),
                     Run(kMutedTrumpet, {65, 62}, s * 0.3, s * 0.3, 95) + Notes{{kDrums, kLowBongo, 80, 0, 0.05}});
     }},
    {"Unused24", &Soft},
    {"SectionTitle",
     [](std::string name, double s) {
         // Each string is held for four steps of s / 8, so up to four are held at once and the run
         // blurs into a chord.
         return Play(std::move(name), Run(kHarp, {72, 74, 76, 79, 81, 84}, s / 8, s / 2, 95));
     }},
    {"WeDidIt", [](std::string name, double) { return InstrumentSounds::Cheer(std::move(name)); }},
    {"Giggle",
     [](std::string name, double s) {
         // Hold equals step, so the five notes join end to end and finish at five sixths of s.
         return Play(std::move(name), Run(kXylophone, {88, 91, 88, 91, 93}, s / 6, s / 6, 90));
     }},
    {"Wow",
     [](std::string name, double s) {
         // The higher note begins exactly when the lower is released, and ends at 0.9 of s.
         return Play(std::move(name), Notes{{kOcarina, 79, 95, 0, s * 0.3}, {kOcarina, 86, 105, s * 0.3, s * 0.6}});
     }},
    {"Hmm",
     [](std::string name, double s) {
         // Rises by a single semitone, the second note starting at half of s.
         return Play(std::move(name), Run(kClarinet, {64, 65}, s / 2, s * 0.45, 75));
     }},
    {"Unused30", &Soft},
    {"CarHonk",
     [](std::string name, double s) {
         // Two blasts of the same two-note chord: for s = 1 they last from 0 to 0.35 s and from
         // 0.5 to 0.85 s.
         const double honk = s * 0.35;
         return Play(std::move(name),
                     Notes{{kBrass, 65, 115, 0, honk},
                           {kBrass, 69, 115, 0, honk},
                           {kBrass, 65, 115, s * 0.5, honk},
                           {kBrass, 69, 115, s * 0.5, honk}},
                     kEffectPeak, 0.2);
     }},
    {"BikeHonk",
     [](std::string name, double s) {
         // The same key twice: a hold of 0.3 of s within a step of 0.4 releases it before it is
         // struck again.
         return Play(std::move(name), Run(kTinkleBell, {93, 93}, s * 0.4, s * 0.3, 110));
     }},
};

}  // namespace

Clip InstrumentSounds::Tap(std::string name) {
    // Wood block and marimba strike together at time 0, at a lower peak than the default effects.
    return Play(std::move(name), {{kDrums, kHighWoodBlock, 70, 0, 0.03}, {kMarimba, 91, 80, 0, 0.06}}, 0.35f, 0.25);
}

Clip InstrumentSounds::Pop(std::string name) {
    // The second key comes 35 ms after the first, which is held 50 ms, so the two overlap by 15
    // ms.
    return Play(std::move(name), Run(kXylophone, {84, 91}, 0.035, 0.05, 100) + Notes{{kDrums, kHighConga, 70, 0, 0.04}},
                kEffectPeak, 0.3);
}

// At 0.09 s a step the seven-step figure takes 0.63 s before its tail.
Clip InstrumentSounds::Fanfare(std::string name) { return Play(std::move(name), FanfareNotes(72, 0.09)); }

Clip InstrumentSounds::Cheer(std::string name) {
    // The crash at 0.24 s is three steps of 0.08, right on the fanfare's top note; a different
    // step means moving it too.
    return Play(std::move(name),
                FanfareNotes(72, 0.08) + Notes{{kApplause, 60, 110, 0.1, 0.8},
                                               {kDrums, kLongWhistle, 90, 0.15, 0.3},
                                               {kDrums, kCrash, 80, 0.24, 0.3}},
                kEffectPeak, 0.5);
}

Clip InstrumentSounds::Chime(std::string name) {
    // The second note enters at 0.1 s while the first, held 0.25 s, still sounds.
    return Play(std::move(name), Run(kGlockenspiel, {88, 91}, 0.1, 0.25, 100), 0.35f, 0.3);
}

Clip InstrumentSounds::Whoosh(std::string name, double seconds) {
    return Noise(std::move(name), {.seconds = seconds, .fromHz = 400, .toHz = 2500, .q = 1.5, .peak = 0.35f});
}

Clip InstrumentSounds::Effect(std::string_view name, double seconds) {
    // Names must match exactly, including case. An unlisted name gives nullptr, which OrTone can
    // replace with a tone.
    for (const NamedRecipe& recipe : kRecipes) {
        if (recipe.name == name) return recipe.recipe(std::string(name), seconds);
    }
    return nullptr;
}

Clip InstrumentSounds::Note(std::string name, Instrument instrument, int key, double seconds) {
    // Velocity is fixed at 100, so notes made here differ only in instrument, key and length.
    return Play(std::move(name), Notes{{instrument, key, 100, 0, seconds}});
}

Clip InstrumentSounds::Jingle(std::string name, double seconds) {
    // A harp sweep up to a bright chord that rings out within the length.
    const double step = seconds / 16;
    // For seconds = 4 a step is 0.25 s: the harp keys start from 0 to 1.25 s, and the chord
    // follows at 1.5 s, held until about 2.83 s.
    const Notes notes = Run(kHarp, {60, 64, 67, 72, 76, 79}, step, seconds / 2, 95) +
                        Notes{{kCelesta, 84, 100, step * 6, seconds / 3},
                              {kGlockenspiel, 88, 90, step * 6, seconds / 3},
                              {kVibraphone, 79, 80, step * 6, seconds / 3},
                              {kDrums, kOpenTriangle, 60, step * 6, 0.2}};
    // `seconds` serves as both ring and length, so the tail limit is as long as the whole clip.
    return Play(std::move(name), notes, 0.35f, seconds, seconds);
}

std::shared_ptr<const engine::AudioClip> InstrumentSounds::OrTone(std::shared_ptr<const engine::AudioClip> clip,
                                                                  const std::string& name, double hz, double seconds) {
    // The name, pitch and length matter only for the fallback; an existing clip is returned
    // unchanged, with its own name.
    return clip ? clip : engine::AudioClip::Tone(name, hz, seconds, 0.3);
}
