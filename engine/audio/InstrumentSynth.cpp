/*
 * Turns a note list into a stereo clip by stepping FluidSynth from one key event to the next and
 * keeping the samples it writes. A render opens the font, gives each instrument a channel, plays
 * the sorted events, lets the ring die away, then fits the length and scales the peak. The open
 * synth and its kept instruments live in one State that lasts from call to call and is rebuilt
 * when the device's rate or the font path changes. All renders share that synth, so the mutex is
 * held for a whole render.
 */
#include "InstrumentSynth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr char kDebianSoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// A piece plays on the first 16 channels; each instrument ever used stays selected on one of the others, so
// its samples, read on first use, stay loaded for later renders.
constexpr int kMidiChannels = 16;
// Less the 16 playing channels this leaves 240 for kept instruments; further ones still play but
// are not kept.
constexpr int kAllChannels = 256;
constexpr int kBlockFrames = 512;
// The ring is over once a whole stretch stays this far (-60 dB) below the loudest sample so far.
constexpr float kSilenceRatio = 0.001f;
constexpr double kSilentStretchSeconds = 0.1;
// Where the ring is cut short it still ends smoothly.
constexpr double kEndFadeSeconds = 0.01;

std::string& LastFluidError() {
    static std::string error;
    return error;
}

// FluidSynth's own messages would go to stderr; its last error goes into our one log line instead.
void KeepFluidError(int level, const char* message, void* /*data*/) {
    // FluidSynth's levels count up from panic, the gravest, so panics and errors are kept and
    // warnings dropped.
    if (level <= FLUID_ERR && message) LastFluidError() = message;
}

// Fades the last few milliseconds before `frames`, so a ring cut short ends smoothly.
void FadeEnd(std::vector<float>& stereo, long long frames, int rate) {
    // A ring shorter than the fade is faded over its whole length, which keeps the index from
    // going negative.
    const long long fade = std::min(frames, std::llround(kEndFadeSeconds * rate));
    for (long long i = 0; i < fade; ++i) {
        // Counted back from the end: at 48000 Hz the fade is 480 frames, and the last one gets
        // gain 0, the one before it 1/480.
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        stereo[static_cast<std::size_t>(frames - 1 - i) * 2] *= gain;
        stereo[static_cast<std::size_t>(frames - 1 - i) * 2 + 1] *= gain;
    }
}

struct Event {
    long long frame;
    bool on;
    int channel;
    int key;
    int velocity;
};

}  // namespace

// Owns the FluidSynth objects, so it cannot be copied: two copies would delete the same pointers.
struct InstrumentSynth::State {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    // Stays FLUID_FAILED until a font loads, so a synth that could not be made fails the same
    // check as a bad font.
    int font = FLUID_FAILED;
    int rate = 0;
    std::vector<InstrumentSynth::Instrument> kept;  // channel kMidiChannels + i holds kept[i]

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        // The synth was made from the settings, so it goes first.
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

InstrumentSynth& InstrumentSynth::Get() {
    // Never destroyed: clips made from it may be built by statics that outlive any order of teardown.
    static InstrumentSynth* synth = new InstrumentSynth();
    return *synth;
}

InstrumentSynth::InstrumentSynth() : soundFont_(DefaultSoundFont()) {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, &KeepFluidError, nullptr);
}

// Defined where State is complete, as unique_ptr needs the full type to delete it.
InstrumentSynth::~InstrumentSynth() = default;

std::filesystem::path InstrumentSynth::DefaultSoundFont() {
    const char* chosen = std::getenv("MERROWIN_SOUNDFONT");
    return chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path(kDebianSoundFont);
}

// Twelve keys double the frequency: key 81 gives 880 Hz, key 60 about 261.6.
double InstrumentSynth::KeyFrequency(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

int InstrumentSynth::NearestKey(double frequency) {
    if (!std::isfinite(frequency) || frequency <= 0) return 0;
    // The inverse of KeyFrequency: 262 Hz gives about 60.02, which rounds to 60.
    const double key = std::round(69.0 + 12.0 * std::log2(frequency / 440.0));
    return static_cast<int>(std::clamp(key, 0.0, 127.0));
}

void InstrumentSynth::SetSoundFont(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    // The same path keeps the open synth, and an earlier failure too: a font that failed is not
    // tried again until a different path is set.
    if (file == soundFont_) return;
    soundFont_ = std::move(file);
    state_.reset();
    tried_ = false;
}

bool InstrumentSynth::Available() {
    std::lock_guard lock(mutex_);
    return OpenLocked();
}

// Needs mutex_ held. The rate is read on each call, after Open, so a changed device rate is
// noticed before the next render.
bool InstrumentSynth::OpenLocked() {
    AudioDevice& device = AudioDevice::Get();
    device.Open();
    const int rate = device.SampleRate();
    if (state_ && state_->rate == rate) return true;
    if (!state_ && tried_) return false;
    // Reached on the first try or after a rate change. The old synth goes, kept instruments
    // included, because it renders at the old rate.
    state_.reset();
    tried_ = true;
    const std::string fallback = "; instrument sounds fall back to plain generated ones";
    std::error_code error;
    if (!std::filesystem::is_regular_file(soundFont_, error)) {
        Log::Warning("audio: no soundfont at '" + soundFont_.string() + "'" + fallback);
        return false;
    }
    // Checked first: a file that is no soundfont would also set the loader's own libraries talking on stderr.
    if (!fluid_is_soundfont(soundFont_.string().c_str())) {
        Log::Warning("audio: cannot read the soundfont '" + soundFont_.string() + "' (not a SoundFont 2 file)" +
                     fallback);
        return false;
    }
    // Built aside and moved into state_ only once the font has loaded; an early return frees the
    // unfinished parts.
    auto state = std::make_unique<State>();
    state->rate = rate;
    state->settings = new_fluid_settings();
    if (state->settings) {
        fluid_settings_setnum(state->settings, "synth.sample-rate", rate);
        // Only the instruments a render names are read from the large soundfont.
        fluid_settings_setint(state->settings, "synth.dynamic-sample-loading", 1);
        // Must be set before new_fluid_synth, which creates its channels from this number.
        fluid_settings_setint(state->settings, "synth.midi-channels", kAllChannels);
        // Dry: no effect state rings on from one render into the next.
        fluid_settings_setint(state->settings, "synth.chorus.active", 0);
        fluid_settings_setint(state->settings, "synth.reverb.active", 0);
        // Calls into the synth are made with mutex_ held, so its own locking is not needed.
        fluid_settings_setint(state->settings, "synth.threadsafe-api", 0);
        state->synth = new_fluid_synth(state->settings);
    }
    // An error kept from earlier must not be given as the reason for this load.
    LastFluidError().clear();
    if (state->synth) state->font = fluid_synth_sfload(state->synth, soundFont_.string().c_str(), 0);
    if (state->font == FLUID_FAILED) {
        const std::string why = LastFluidError().empty() ? "" : " (" + LastFluidError() + ")";
        Log::Warning("audio: cannot read the soundfont '" + soundFont_.string() + "'" + why + fallback);
        return false;
    }
    state_ = std::move(state);
    return true;
}

// Needs mutex_ held and state_ open.
bool InstrumentSynth::Select(int channel, Instrument instrument) {
    fluid_synth_t* synth = state_->synth;
    const int type = instrument.bank == kPercussionBank ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC;
    auto kept = std::find(state_->kept.begin(), state_->kept.end(), instrument);
    if (kept == state_->kept.end() && state_->kept.size() < static_cast<std::size_t>(kAllChannels - kMidiChannels)) {
        // With two instruments kept, the next goes on channel 18. It joins the list only once
        // selected, so after a failure the same channel is used for the next one.
        const int keeper = kMidiChannels + static_cast<int>(state_->kept.size());
        fluid_synth_set_channel_type(synth, keeper, type);
        if (fluid_synth_program_select(synth, keeper, state_->font, instrument.bank, instrument.program) != FLUID_OK)
            return false;
        state_->kept.push_back(instrument);
    }
    // Later pieces reuse channels 0 to 15, so the type is set each time; a channel that last held
    // drums would otherwise stay a drum channel.
    fluid_synth_set_channel_type(synth, channel, type);
    return fluid_synth_program_select(synth, channel, state_->font, instrument.bank, instrument.program) == FLUID_OK;
}

std::shared_ptr<const AudioClip> InstrumentSynth::RenderNote(std::string name, Instrument instrument, int key,
                                                             int velocity, double seconds, const Options& options) {
    const Note note{instrument, key, velocity, 0.0, seconds};
    return Render(std::move(name), std::span<const Note>(&note, 1), options);
}

std::shared_ptr<const AudioClip> InstrumentSynth::RenderNote(std::string name, Instrument instrument, int key,
                                                             int velocity, double seconds) {
    return RenderNote(std::move(name), instrument, key, velocity, seconds, Options{});
}

std::shared_ptr<const AudioClip> InstrumentSynth::Render(std::string name, std::span<const Note> notes,
                                                         const Options& options) {
    std::lock_guard lock(mutex_);
    if (!OpenLocked()) return nullptr;
    double end = 0;
    for (const Note& note : notes) {
        if (!std::isfinite(note.start) || !std::isfinite(note.length) || note.start < 0 || note.length < 0) {
            Log::Error("audio: piece '" + name + "' has a note with a bad time; not rendered");
            return nullptr;
        }
        end = std::max(end, note.start + note.length);
    }
    // Notes and tail are limited separately, so the buffer can reach about 120 seconds, some 11.5
    // million floats at 48000 Hz. A note end that overflowed to infinity fails the comparison too.
    const bool timesFit = std::isfinite(options.maxTail) && std::isfinite(options.length) && options.maxTail >= 0 &&
                          options.length >= 0 && end <= kMaxSeconds && options.length <= kMaxSeconds &&
                          options.maxTail <= kMaxSeconds;
    if (notes.empty() || !timesFit) {
        Log::Error("audio: piece '" + name + "' has no notes or is longer than the synth renders; not rendered");
        return nullptr;
    }

    fluid_synth_t* synth = state_->synth;
    // An instrument's place in this list is its channel number, so a new one is selected on
    // channels.size() before it is added.
    std::vector<Instrument> channels;
    std::vector<Event> events;
    for (const Note& note : notes) {
        auto found = std::find(channels.begin(), channels.end(), note.instrument);
        if (found == channels.end()) {
            if (channels.size() == kMidiChannels) {
                Log::Error("audio: piece '" + name + "' uses more than 16 instruments; not rendered");
                return nullptr;
            }
            if (!Select(static_cast<int>(channels.size()), note.instrument)) {
                Log::Error("audio: the soundfont has no instrument " + std::to_string(note.instrument.program) +
                           " in bank " + std::to_string(note.instrument.bank) + " for '" + name + "'");
                return nullptr;
            }
            channels.push_back(note.instrument);
            found = channels.end() - 1;
        }
        const int channel = static_cast<int>(found - channels.begin());
        const int key = std::clamp(note.key, 0, 127);
        // In MIDI a press with velocity 0 means a release, so the least is 1.
        const int velocity = std::clamp(note.velocity, 1, 127);
        const long long on = std::llround(note.start * state_->rate);
        // At least one frame after the press: on the same frame the sort would put the release
        // first and leave the key held.
        const long long off = std::max(on + 1, std::llround((note.start + note.length) * state_->rate));
        events.push_back({on, true, channel, key, velocity});
        events.push_back({off, false, channel, key, 0});
    }
    // A key let go and struck again at the same moment is let go first.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    std::vector<float> stereo;
    long long rendered = 0;
    float loudest = 0.0f;
    long long lastLoud = 0;
    // Renders up to the target frame, so an event can be sent at its place. The target must not
    // lie before `rendered`, or the resize would drop finished samples; sorted events keep to
    // that.
    auto renderTo = [&](long long target) {
        stereo.resize(static_cast<std::size_t>(target) * 2);
        while (rendered < target) {
            const int count = static_cast<int>(std::min<long long>(kBlockFrames, target - rendered));
            float* at = stereo.data() + rendered * 2;
            // Both channels share one buffer: left starts at offset 0, right at 1, each stepping
            // by 2.
            fluid_synth_write_float(synth, count, at, 0, 2, at, 1, 2);
            for (int i = 0; i < count * 2; ++i) {
                const float level = std::fabs(at[i]);
                loudest = std::max(loudest, level);
                // One past the last loud frame, so it serves as a length. With a loudest sample of
                // 0.4, levels above 0.0004 count; pure silence does not, as 0 is not above 0.
                if (level > loudest * kSilenceRatio) lastLoud = rendered + i / 2 + 1;
            }
            rendered += count;
        }
    };
    for (const Event& event : events) {
        renderTo(event.frame);
        if (event.on) {
            fluid_synth_noteon(synth, event.channel, event.key, event.velocity);
        } else {
            fluid_synth_noteoff(synth, event.channel, event.key);
        }
    }
    const long long tailEnd = rendered + std::llround(options.maxTail * state_->rate);
    const long long silentStretch = std::llround(kSilentStretchSeconds * state_->rate);
    // At 48000 Hz the stretch is 4800 frames, so ten silent blocks of 512 end the ring; a longer
    // ring stops at tailEnd.
    while (rendered < tailEnd && rendered - lastLoud < silentStretch)
        renderTo(std::min(tailEnd, rendered + kBlockFrames));
    // Cuts what still sounds on every channel, so it does not run into the next render.
    fluid_synth_all_sounds_off(synth, -1);

    const long long wanted = std::llround(options.length * state_->rate);
    // One frame at least, even when nothing sounded. The buffer holds it, since a release falls on
    // frame 1 or later.
    long long frames = std::max(lastLoud, 1LL);
    if (wanted > 0 && options.loop) {
        std::vector<float> folded(static_cast<std::size_t>(wanted) * 2, 0.0f);
        FadeEnd(stereo, frames, state_->rate);
        // With 48000 frames wanted and 60000 rung, frames 48000 to 59999 are added onto 0 to
        // 11999. The folded size is even, so left stays on left.
        for (std::size_t i = 0; i < static_cast<std::size_t>(frames) * 2; ++i) folded[i % folded.size()] += stereo[i];
        stereo = std::move(folded);
    } else {
        if (wanted > 0) frames = std::min(frames, wanted);
        FadeEnd(stereo, frames, state_->rate);
        stereo.resize(static_cast<std::size_t>(std::max(frames, wanted)) * 2, 0.0f);
    }
    float peak = 0.0f;
    for (float sample : stereo) peak = std::max(peak, std::fabs(sample));
    // Measured after folding, where overlaid samples may add up. A peak of 0.25 with 0.5 asked
    // gives gain 2; a silent clip is left alone, as it would divide by zero.
    if (options.peak > 0 && peak > 0) {
        const float gain = options.peak / peak;
        for (float& sample : stereo) sample *= gain;
    }
    return AudioClip::FromPcm(std::move(name), stereo, 2, state_->rate);
}

}  // namespace engine
