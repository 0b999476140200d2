/*
 * Makes the table of tagged sounds so that each tag has something to play from the start, and
 * swaps spoken clips in later. Build fills the table with synthesised tunes and effects, and
 * TakeVoices overwrites the clips of the spoken tags in that same table. The two name lists are
 * parallel: a voice's position in one gives its tag in the other.
 */
#include "learning_games/size_sorting/SizeSortingSounds.h"

#include <initializer_list>

#include "engine/audio/InstrumentSynth.h"
#include "learning_games/shell/SortingScrollerView.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"

namespace {

using engine::InstrumentSynth;
using Clip = std::shared_ptr<const engine::AudioClip>;

// Writes the same tune in two forms: notes for the instrument renderer, and plain tones for the
// simpler synthesiser used when the renderer returns no clip. With a step of 0.2 the notes start
// at 0 and 0.2 and last 0.18 each; the short gap keeps a repeated key from running into one long
// note.
Clip Notes(const std::string& name, InstrumentSynth::Instrument instrument, std::initializer_list<int> keys,
           double step) {
    std::vector<InstrumentSynth::Note> notes;
    std::vector<SoundSynth::Note> tones;
    double at = 0;
    for (int key : keys) {
        notes.push_back({instrument, key, 105, at, step * 0.9});
        tones.push_back({InstrumentSynth::KeyFrequency(key), 1});
        at += step;
    }
    if (Clip clip = InstrumentSynth::Get().Render(name, notes, {})) return clip;
    return SoundSynth::Melody(name, tones, step, 0.35f);
}

AudioComponent Tagged(std::string tag, Clip clip) {
    AudioComponent record;
    record.CustomTriggerTag = std::move(tag);
    record.ClipToPlay = std::move(clip);
    record.PlayOnAwake = false;
    record.DoLoop = false;
    return record;
}

}  // namespace

const std::vector<std::string>& SizeSortingSounds::VoiceNames() {
    static const std::vector<std::string> names{"Small", "Medium", "Big", "Size", "Sorting"};
    return names;
}

// Has to match VoiceNames entry by entry: index 1 pairs the file "Medium" with the tag "MEDIUM".
const std::vector<std::string>& SizeSortingSounds::SpokenTags() {
    static const std::vector<std::string> tags{"SMALL", "MEDIUM", "BIG", "size", "Sorting"};
    return tags;
}

std::shared_ptr<AudioComponentData> SizeSortingSounds::Build() {
    auto data = std::make_shared<AudioComponentData>();
    const InstrumentSynth::Instrument glockenspiel = InstrumentSynth::Program(9);
    const InstrumentSynth::Instrument marimba = InstrumentSynth::Program(12);
    const InstrumentSynth::Instrument tuba = InstrumentSynth::Program(58);
    data->audioFiles = {
        Tagged("SMALL", Notes("SizeSorting/Small", glockenspiel, {96, 96}, 0.15)),
        Tagged("MEDIUM", Notes("SizeSorting/Medium", marimba, {72, 72}, 0.2)),
        Tagged("BIG", Notes("SizeSorting/Big", tuba, {36, 36}, 0.3)),
        // The intros play as the scene opens, before its fetched lines arrive: the app's own words serve.
        Tagged("size", AudioController::VoiceOr("size", Notes("SizeSorting/Size", marimba, {60, 67, 72}, 0.15))),
        Tagged("Sorting",
               AudioController::VoiceOr("Sorting", Notes("SizeSorting/Sorting", marimba, {72, 67, 64, 60}, 0.15))),
        Tagged("OnClick", SoundSynth::Tap()),
        Tagged("Correct", InstrumentSounds::Chime("SizeSorting/Correct")),
        Tagged("Cheer", InstrumentSounds::Cheer("SizeSorting/Cheer")),
        Tagged(SortingScrollerView::kDragTag, InstrumentSounds::Whoosh("SizeSorting/Dragging", 0.25)),
    };
    return data;
}

// Stops at the shorter list and skips null clips, so a voice that failed to load leaves its tag's
// present sound. With three entries of which the second is null, SMALL and BIG get voices while
// MEDIUM keeps its marimba. Records are found by tag, so their order in Build doesn't matter.
void SizeSortingSounds::TakeVoices(AudioComponentData& data, const std::vector<Clip>& voices) {
    const auto& tags = SpokenTags();
    for (std::size_t i = 0; i < tags.size() && i < voices.size(); ++i) {
        if (!voices[i]) continue;
        for (AudioComponent& record : data.audioFiles)
            if (record.CustomTriggerTag == tags[i]) record.ClipToPlay = voices[i];
    }
}
