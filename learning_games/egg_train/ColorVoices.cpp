/*
 * Makes the colour scene's sounds and the table that finds them by tag. Name renders a two-note
 * clip for a colour, and Tags puts such clips beside the fixed effects, using each clip's own name
 * as its tag. VoiceUrl only builds the address of a recorded name; it loads nothing.
 */
#include "learning_games/egg_train/ColorVoices.h"

#include <string>

#include "engine/audio/InstrumentSynth.h"
#include "foundation/constants/AppSettings.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// A glockenspiel pair a fifth apart, one step of the major scale higher per colour.
constexpr int kBaseKeys[] = {72, 74, 76, 77, 79, 81, 83, 84};

Clip StandIn(const std::string& name, int index) {
    // The index wraps after eight colours, so 9 gives key 74 again; it must not be negative. The
    // second note is seven semitones up, the fifth.
    const int key = kBaseKeys[index % int(std::size(kBaseKeys))];
    std::vector<engine::InstrumentSynth::Note> notes{{engine::InstrumentSynth::Program(9), key, 90, 0, 0.18},
                                                     {engine::InstrumentSynth::Program(9), key + 7, 90, 0.18, 0.3}};
    engine::InstrumentSynth::Options options;
    options.maxTail = 0.4;
    if (Clip clip = engine::InstrumentSynth::Get().Render(name, notes, options)) return clip;
    // When Render returns no clip, the plain synth plays the same two pitches under the same name,
    // so the tag made from it stays the same.
    const SoundSynth::Note plain[] = {{engine::InstrumentSynth::KeyFrequency(key), 1},
                                      {engine::InstrumentSynth::KeyFrequency(key + 7), 1.5}};
    return SoundSynth::Melody(name, plain, 0.18, 0.3f);
}

void Add(AudioComponentData& data, std::string tag, Clip clip) {
    AudioComponent record;
    record.CustomTriggerTag = std::move(tag);
    record.PlayOnAwake = false;
    record.DoLoop = false;
    record.ClipToPlay = std::move(clip);
    data.audioFiles.push_back(std::move(record));
}

}  // namespace

Clip ColorVoices::Name(std::string_view colour, int index) { return StandIn(std::string(colour), index); }

std::string ColorVoices::VoiceUrl(std::string_view colour) {
    auto* data = LocalDataManager::Instance();
    // Any language but "Spanish", and also a missing data manager, leads to the English folder.
    const bool spanish = data && data->SaveData().CurrentLanguage == "Spanish";
    return AppSettings::ContentServer + "/media/audio/" + (spanish ? "es" : "en") + "/colours/" + std::string(colour) +
           ".mp3";
}

Clip ColorVoices::TrainSound() { return InstrumentSounds::Whoosh("Colors/Train", 1.2); }

std::shared_ptr<const AudioComponentData> ColorVoices::Tags(const std::vector<Clip>& names) {
    auto data = std::make_shared<AudioComponentData>();
    Add(*data, "colorsorting", InstrumentSounds::Chime("Colors/Intro"));
    Add(*data, "sorting", InstrumentSounds::Pop("Colors/Sorting"));
    Add(*data, "OnClick", SoundSynth::Tap("Colors/Click"));
    Add(*data, "Correct", InstrumentSounds::Chime("Colors/Correct"));
    Add(*data, "Cheer", InstrumentSounds::Cheer("Colors/Cheer"));
    Add(*data, "OnDragging", InstrumentSounds::Whoosh("Colors/Dragging", 0.4));
    for (const Clip& name : names) {
        // The tag is read from the clip itself, so an empty entry has to be skipped first.
        if (name) Add(*data, name->Name(), name);
    }
    return data;
}
