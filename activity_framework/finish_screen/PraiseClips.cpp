#include "activity_framework/finish_screen/PraiseClips.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// What plays for a tag without a voice-over, and the plain rising pair that stands in without the soundfont.
struct StandIn {
    std::string_view tag;
    // Receives the tag as the clip's name; the entries that go through Effect ignore it.
    std::function<Clip(std::string)> instrument;
    // The pair's two frequencies in hertz, used only when instrument returns no clip.
    double from;
    double to;
};

constexpr double kEffectSeconds = 0.6;

Clip Effect(std::string_view effect) { return InstrumentSounds::Effect(effect, kEffectSeconds); }

const std::array<StandIn, 9>& StandIns() {
    static const std::array<StandIn, 9> table{{
        {"achievement", [](std::string n) { return InstrumentSounds::Fanfare(std::move(n)); }, 523.25, 1046.50},
        {"awesome", [](std::string) { return Effect("Awesome"); }, 659.25, 880.00},
        {"goodjob", [](std::string) { return Effect("WellDone"); }, 523.25, 659.25},
        {"congratulations", [](std::string n) { return InstrumentSounds::Cheer(std::move(n)); }, 587.33, 1174.66},
        {"fantastic", [](std::string) { return Effect("Great"); }, 587.33, 783.99},
        {"excellent", [](std::string) { return Effect("Wow"); }, 493.88, 739.99},
        {"brilliant", [](std::string) { return Effect("Sparkle"); }, 1174.66, 1567.98},
        {"tryagain", [](std::string) { return Effect("TryAgain"); }, 392.00, 329.63},
        {"oops", [](std::string) { return Effect("Oops"); }, 349.23, 293.66},
    }};
    return table;
}

constexpr float kAmplitude = 0.3f;
constexpr double kPairSeconds = 0.25;

std::vector<std::string>& StandInList() {
    static std::vector<std::string> tags;
    return tags;
}

// Lists and logs a tag the first time only, so repeated requests neither grow the list nor flood
// the log.
void NoteStandIn(const std::string& tag) {
    auto& tags = StandInList();
    if (std::find(tags.begin(), tags.end(), tag) != tags.end()) return;
    tags.push_back(tag);
    engine::Log::AppInfo("no voice-over for \"" + tag + "\"; an instrument stands in");
}

// A tag stored with a null clip counts as missing too, because both callers test the returned
// pointer.
Clip Spoken(const std::string& tag) {
    auto found = AudioController::AudioClips.find(tag);
    return found == AudioController::AudioClips.end() ? nullptr : found->second;
}

Clip Pair(const std::string& name, double from, double to) {
    const SoundSynth::Note notes[] = {{from, 1}, {to, 1}};
    return SoundSynth::Melody(name, notes, kPairSeconds, kAmplitude);
}

}  // namespace

Clip PraiseClips::ForTag(std::string_view tag) {
    const std::string key(tag);
    if (auto spoken = Spoken(key)) return spoken;
    // Rendered once per run: the instruments take a moment.
    static std::map<std::string, Clip, std::less<>> made;
    if (auto cached = made.find(key); cached != made.end()) return cached->second;
    for (const StandIn& standIn : StandIns()) {
        if (standIn.tag != tag) continue;
        NoteStandIn(key);
        Clip clip = standIn.instrument(key);
        if (!clip) clip = Pair(key, standIn.from, standIn.to);
        made.emplace(key, clip);
        return clip;
    }
    return nullptr;
}

Clip PraiseClips::ForLetter(char letter) {
    const unsigned char c = static_cast<unsigned char>(letter);
    // The cast above keeps a negative char out of isalpha, where it would be undefined; the 0x7f
    // limit drops accented letters some locales accept, so index below stays within 0..25.
    if (!std::isalpha(c) || c > 0x7f) return nullptr;
    const char upper = static_cast<char>(std::toupper(c));
    const std::string tag(1, upper);
    if (auto spoken = Spoken(tag)) return spoken;
    NoteStandIn(tag);
    // One step of the major scale per letter from middle C, so neighbours differ.
    constexpr int kSteps[] = {0, 2, 4, 5, 7, 9, 11};
    // Seven letters fill an octave: 'C' is index 2, 4 semitones up, about 329.6 Hz; 'H' is index
    // 7, 12 semitones up, twice the frequency of 'A'.
    const int index = upper - 'A';
    const int semitones = 12 * (index / 7) + kSteps[index % 7];
    const double frequency = 261.63 * std::pow(2.0, semitones / 12.0);
    const SoundSynth::Note notes[] = {{frequency, 1}};
    return SoundSynth::Melody("Letter " + tag, notes, 0.35, kAmplitude);
}

const std::vector<std::string>& PraiseClips::StandInTags() { return StandInList(); }
