/*
 * Builds two independent sound sets, one for the game and one for the picker, each made anew on
 * every call and owned by the caller. A clip is filed under a tag, and that tag is how button code
 * asks for it later. Besides the fixed tags, the game's set takes one entry per figure from the
 * three sections.
 */
#include "letters_speech/tracing/TracingSounds.h"

#include <cctype>
#include <string>

#include "letters_speech/tracing/TracingFigures.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"

namespace {

// Letters are named by the capital's voice; a lower-case a is said as "A".
std::string VoiceTag(const char* label) {
    std::string tag = label;
    // toupper is undefined for negative char values, hence the cast. Digits pass through
    // unchanged: "a" becomes "A", "7" stays "7".
    for (char& c : tag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tag;
}

}  // namespace

std::shared_ptr<AudioComponentData> TracingSounds::Game() {
    auto data = std::make_shared<AudioComponentData>();
    data->AddClip("OnClick", InstrumentSounds::Tap("Tracing/OnClick"));
    data->AddClip("Arrow", InstrumentSounds::Whoosh("Tracing/Arrow"));
    data->AddClip("OnCorrect", InstrumentSounds::Chime("Tracing/OnCorrect"));
    data->AddClip("OnWrong", AudioController::VoiceOr("oops", nullptr));
    // The inner lookup runs first and is handed over as the alternative to "TracingCheer".
    data->AddClip("Cheer", AudioController::VoiceOr("TracingCheer", AudioController::VoiceOr("awesome", nullptr)));
    for (auto section :
         {TracingFigures::Section::Lower, TracingFigures::Section::Upper, TracingFigures::Section::Numbers})
        for (const TracingFigures::Figure& figure : TracingFigures::Of(section))
            data->AddClip(figure.label, AudioController::VoiceOr(VoiceTag(figure.label), nullptr));
    return data;
}

std::shared_ptr<AudioComponentData> TracingSounds::Picker() {
    auto data = std::make_shared<AudioComponentData>();
    data->AddClip("OnClick", InstrumentSounds::Tap("TracingMain/OnClick"));
    data->AddClip("InsideButton", InstrumentSounds::Tap("TracingMain/InsideButton"));
    data->AddClip("Tracing", AudioController::VoiceOr("Tracing", nullptr));
    return data;
}
