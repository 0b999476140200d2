/*
 * Serves clips by position and builds the default list of generated ones. Row order in kSounds is
 * the contract: row n becomes position n, which is why the rows named Unused have to stay. For
 * each row the instrument version is tried first, and a two-note melody stands in when there is
 * none. The finished list is built once and shared.
 */
#include "ui/audio/AudioClipData.h"

#include <string_view>

#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"

namespace {

// One generated sound per position, played on instruments; without the soundfont a rising or falling pair of
// plain notes, pitched so that neighbours differ.
struct GeneratedSound {
    // Picks the instrument effect and also names the fallback clip.
    std::string_view name;
    // Pitch of the first fallback note, with the second in the next field; a higher second value
    // rises, as in Star, and a lower one falls, as in Drop.
    double from;
    double to;
    // Length of the whole sound. The fallback splits it over two one-beat notes, so 0.30 gives
    // 0.15 to each.
    double seconds;
};
// Shake is position 0, Drop 1, Unused16 16 and BikeHonk 32. Add new sounds at the end, since a row
// put in or taken out earlier shifts every position after it.
constexpr GeneratedSound kSounds[] = {
    {"Shake", 196.00, 174.61, 0.30},
    {"Drop", 659.25, 392.00, 0.20},
    {"CheerUp", 523.25, 783.99, 0.50},
    {"Star", 1567.98, 2093.00, 0.25},
    {"SubMenuPopup", 880.00, 1174.66, 0.15},
    {"Clap", 300.00, 280.00, 0.12},
    {"AutoScroll", 440.00, 554.37, 0.30},
    {"Drag", 587.33, 659.25, 0.12},
    {"VehicleMoving", 110.00, 130.81, 0.80},
    {"Birthday", 392.00, 523.25, 1.20},
    {"MenuSound", 987.77, 1318.51, 0.12},
    {"BallonTap", 1046.50, 1396.91, 0.10},
    {"Sparkle", 2349.32, 2637.02, 0.30},
    {"TimerComplete", 783.99, 1046.50, 0.40},
    {"TimerProgress", 1174.66, 1174.66, 0.06},
    {"Pouring", 349.23, 311.13, 0.60},
    {"Unused16", 440.00, 440.00, 0.10},
    {"Unused17", 440.00, 440.00, 0.10},
    {"WellDone", 523.25, 659.25, 0.50},
    {"Great", 587.33, 783.99, 0.50},
    {"Awesome", 659.25, 880.00, 0.50},
    {"Unused21", 440.00, 440.00, 0.10},
    {"TryAgain", 392.00, 329.63, 0.50},
    {"Oops", 349.23, 293.66, 0.50},
    {"Unused24", 440.00, 440.00, 0.10},
    {"SectionTitle", 698.46, 880.00, 0.60},
    {"WeDidIt", 523.25, 1046.50, 0.70},
    {"Giggle", 880.00, 987.77, 0.30},
    {"Wow", 493.88, 739.99, 0.35},
    {"Hmm", 329.63, 349.23, 0.35},
    {"Unused30", 440.00, 440.00, 0.10},
    {"CarHonk", 415.30, 415.30, 0.35},
    {"BikeHonk", 830.61, 830.61, 0.20},
};
constexpr float kAmplitude = 0.3f;

}  // namespace

std::shared_ptr<const engine::AudioClip> AudioClipData::ClipAt(int position) const {
    // Negative positions are refused before the cast below, which would turn -1 into a huge index.
    if (position < 0 || position >= static_cast<int>(MyAudioData.size())) return nullptr;
    return MyAudioData[static_cast<std::size_t>(position)].Clip;
}

std::shared_ptr<const AudioClipData> AudioClipData::Generated() {
    // The lambda runs once, on the first call, and the language makes that first run thread-safe;
    // later calls return the same read-only list.
    static const std::shared_ptr<const AudioClipData> generated = [] {
        auto data = std::make_shared<AudioClipData>();
        for (const GeneratedSound& sound : kSounds) {
            auto clip = InstrumentSounds::Effect(sound.name, sound.seconds);
            if (!clip) {
                const SoundSynth::Note notes[] = {{sound.from, 1}, {sound.to, 1}};
                clip = SoundSynth::Melody(std::string(sound.name), notes, sound.seconds / 2, kAmplitude);
            }
            // Each row adds exactly one entry, whichever way its clip was made, so positions stay
            // in step with the table.
            data->MyAudioData.push_back({std::move(clip)});
        }
        return data;
    }();
    return generated;
}
