/*
 * Finds or makes a clip for each trigger tag. For sends the click and the whoosh to their own
 * synths, the tags that Figure knows to the instrument synth, and the rest to Voice, which tries
 * the loaded clips before the content folder. Figure alone decides what is played as notes, so a
 * tag added there is no longer looked up as a voice-over.
 */
#include "learning_games/learning_wheel/LearningWheelSounds.h"

#include <filesystem>
#include <map>
#include <span>

#include "engine/audio/InstrumentSynth.h"
#include "engine/core/Log.h"
#include "engine/files/FileUrl.h"
#include "foundation/constants/AppSettings.h"
#include "learning_games/learning_panels/LearningPanelsTable.h"
#include "learning_games/learning_wheel/RollerCoasterController.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"

namespace {

using engine::InstrumentSynth;
using Note = InstrumentSynth::Note;

// General MIDI programs, counted from 0.
constexpr auto kPiano = InstrumentSynth::Program(0);
constexpr auto kGuitar = InstrumentSynth::Program(24);
constexpr auto kBanjo = InstrumentSynth::Program(105);
constexpr auto kViolin = InstrumentSynth::Program(40);
constexpr auto kCello = InstrumentSynth::Program(42);
constexpr auto kTrumpet = InstrumentSynth::Program(56);
constexpr auto kTrombone = InstrumentSynth::Program(57);
constexpr auto kTuba = InstrumentSynth::Program(58);
constexpr auto kBrass = InstrumentSynth::Program(61);
constexpr auto kSax = InstrumentSynth::Program(65);
constexpr auto kOboe = InstrumentSynth::Program(68);
constexpr auto kBassoon = InstrumentSynth::Program(70);
constexpr auto kFlute = InstrumentSynth::Program(73);
constexpr auto kOcarina = InstrumentSynth::Program(79);
constexpr auto kAccordion = InstrumentSynth::Program(21);
constexpr auto kTubularBells = InstrumentSynth::Program(14);
constexpr auto kBirdTweet = InstrumentSynth::Program(123);
constexpr auto kHelicopter = InstrumentSynth::Program(125);
constexpr auto kDrums = InstrumentSynth::Percussion();

// Notes one after another, `gap` seconds apart, each `length` long.
std::vector<Note> Run(InstrumentSynth::Instrument instrument, std::initializer_list<int> keys, double gap,
                      double length, int velocity = 100) {
    // The gap runs from start to start, not from end to start. The Keyboard figure starts notes at
    // 0, 0.18, 0.36 and 0.54 with a length of 0.3, so neighbours overlap by 0.12 and the last ends
    // at 0.84. A gap longer than the length leaves silence between notes.
    std::vector<Note> notes;
    double at = 0;
    for (int key : keys) {
        notes.push_back({instrument, key, velocity, at, length});
        at += gap;
    }
    return notes;
}

// Matches the tag exactly, including case. An empty result means the tag is not a generated one;
// both Generated and For rely on that, so a known tag must return at least one note.
std::vector<Note> Figure(std::string_view tag) {
    // Instruments: a short phrase each.
    if (tag == "Keyboard") return Run(kPiano, {60, 64, 67, 72}, 0.18, 0.3);
    // A strum: the five notes start within 0.32 seconds and last 0.9 each, so they ring together.
    if (tag == "Guitar") return Run(kGuitar, {52, 57, 62, 67, 71}, 0.08, 0.9);
    // For percussion a key picks a drum, not a pitch: in General MIDI 36 is a bass drum, 38 a
    // snare and 49 a crash cymbal.
    if (tag == "Drum") return Run(kDrums, {36, 38, 36, 38, 49}, 0.18, 0.2, 120);
    if (tag == "Trumpet") return Run(kTrumpet, {67, 72, 76, 79}, 0.16, 0.3);
    if (tag == "Violin") return Run(kViolin, {69, 71, 73, 76}, 0.25, 0.35);
    if (tag == "Saxophone") return Run(kSax, {62, 65, 67, 70}, 0.2, 0.3);
    if (tag == "Accordion") return Run(kAccordion, {60, 64, 67, 64}, 0.2, 0.3);
    if (tag == "Banjo") return Run(kBanjo, {67, 71, 74, 79}, 0.1, 0.5);
    if (tag == "Flute") return Run(kFlute, {72, 74, 76, 79}, 0.2, 0.3);
    if (tag == "Bell") return Run(kTubularBells, {72, 67}, 0.5, 1.0);
    // Calls of the sound groups.
    if (tag == "S_Dog") return Run(kTrombone, {50, 50}, 0.25, 0.12, 120);
    if (tag == "S_Cat") return Run(kOboe, {76, 74, 71}, 0.12, 0.16);
    if (tag == "S_Cow") return Run(kTuba, {41, 40}, 0.6, 0.6);
    if (tag == "S_Pig") return Run(kBassoon, {55, 55, 57}, 0.1, 0.08, 120);
    if (tag == "S_Horse") return Run(kViolin, {84, 81, 79, 76, 72}, 0.07, 0.09);
    if (tag == "S_Lion") {
        auto notes = Run(kTuba, {36}, 0, 0.9, 127);
        // The cello enters 0.05 later and is shorter by as much, so both notes end together at
        // 0.9.
        notes.push_back({kCello, 43, 110, 0.05, 0.85});
        return notes;
    }
    if (tag == "S_Elephant") return Run(kTrumpet, {79, 82}, 0.3, 0.5, 120);
    if (tag == "S_Monkey") return Run(kOcarina, {84, 88, 84, 88, 91}, 0.1, 0.09);
    if (tag == "S_Bear") return Run(kBassoon, {38, 36}, 0.35, 0.4, 120);
    if (tag == "S_Wolf") return Run(kViolin, {69, 76, 74}, 0.35, 0.5);
    if (tag == "S_Rooster") return Run(kTrumpet, {72, 76, 79, 76}, 0.14, 0.16);
    if (tag == "S_Duck") return Run(kOboe, {62, 62, 62}, 0.15, 0.1, 120);
    if (tag == "S_Owl") return Run(kOcarina, {67, 64}, 0.4, 0.3);
    if (tag == "S_Parrot") return Run(kBirdTweet, {80}, 0, 0.6);
    if (tag == "S_Chick") return Run(kBirdTweet, {90, 92, 90}, 0.15, 0.12);
    if (tag == "S_Car") {
        auto notes = Run(kBrass, {64, 64}, 0.35, 0.25);
        // Run counts from 0 every time, so these notes sound with the first pair and do not follow
        // it: keys 64 and 68 together at 0 and again at 0.35.
        for (Note n : Run(kBrass, {68, 68}, 0.35, 0.25)) notes.push_back(n);
        return notes;
    }
    if (tag == "S_Train") {
        auto notes = Run(kFlute, {76}, 0, 1.0, 120);
        notes.push_back({kFlute, 79, 120, 0, 1.0});
        return notes;
    }
    if (tag == "S_Ambulance") return Run(kTrumpet, {76, 71, 76, 71}, 0.3, 0.28);
    if (tag == "S_Helicopter") return Run(kHelicopter, {60}, 0, 1.2);
    return {};
}

}  // namespace

// "Domestic Animals" becomes "Domestic_Animals.mp3". Case is kept, so on a case-sensitive file
// system the file must be spelled like the tag.
std::string LearningWheelSounds::VoiceFile(std::string_view tag) {
    std::string file(tag);
    for (char& c : file)
        if (c == ' ') c = '_';
    return file + kVoiceExtension;
}

std::shared_ptr<const engine::AudioClip> LearningWheelSounds::Voice(const std::string& tag) {
    // An entry that holds a null clip counts as missing and falls through to the file lookup.
    if (auto it = AudioController::AudioClips.find(tag); it != AudioController::AudioClips.end() && it->second)
        return it->second;
    // Voices over HTTP arrive through the configuration's voice-over fetch, not here.
    const auto folder = engine::FileUrl::ToPath(AppSettings::ContentServer);
    // Without a local folder behind the content server setting there is nothing to search, and the
    // tag has no voice here.
    if (!folder) return nullptr;
    const std::filesystem::path file = *folder / LearningPanelsTable::kVoiceFolder / VoiceFile(tag);
    std::error_code error;
    // The error_code overload turns an unreadable path into a plain "no file" result, where the
    // other overload would throw.
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    return engine::AudioClip::Load(file);
}

std::shared_ptr<const engine::AudioClip> LearningWheelSounds::Generated(std::string_view tag) {
    const std::vector<Note> notes = Figure(tag);
    // Tags without a figure return before the synth is asked for.
    if (notes.empty()) return nullptr;
    InstrumentSynth::Options options;
    options.maxTail = 0.8;
    return InstrumentSynth::Get().Render(std::string(tag), notes, options);
}

// The order of the branches matters: the two fixed tags are tested first, then the figures, and a
// voice-over is sought only for what is left.
std::shared_ptr<const AudioComponentData> LearningWheelSounds::For(const std::vector<std::string>& tags) {
    auto data = std::make_shared<AudioComponentData>();
    int silent = 0;
    for (const std::string& tag : tags) {
        std::shared_ptr<const engine::AudioClip> clip;
        if (tag == RollerCoasterController::kClickTag) {
            clip = SoundSynth::Tap("LearningWheelClick");
        } else if (tag == RollerCoasterController::kAutoScrollTag) {
            clip = InstrumentSounds::Whoosh(tag, 0.6);
        } else if (!Figure(tag).empty()) {
            // If this yields nothing, the tone's pitch depends on the tag's length: "S_Dog" has 5
            // characters and gets 540 Hz, "S_Elephant" has 10 and gets 640 Hz. Tags of equal
            // length therefore sound at the same pitch.
            clip = Generated(tag);
            // Without the soundfont a call is at least a short tone.
            if (!clip) clip = engine::AudioClip::Tone(tag, 440.0 + 20.0 * static_cast<double>(tag.size()), 0.3, 0.3);
        } else {
            clip = Voice(tag);
        }
        // A clip that exists but is empty is treated like none, so each entry in the data has
        // something to play.
        if (!clip || clip->IsEmpty()) {
            ++silent;
            continue;
        }
        data->audioFiles.push_back({.CustomTriggerTag = tag, .ClipToPlay = std::move(clip)});
    }
    // One warning covers the whole list and gives only the count; a silent tag passed twice counts
    // twice.
    if (silent > 0)
        engine::Log::AppWarning(std::to_string(silent) + " learning wheel tags have no clip and stay silent");
    return data;
}
