#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

class AudioComponentData;

// The spoken lines of the speech hub, practice and quiz, by the tag their scenes play, and the few sounds
// that are no words (the tap, the clap). The lines are spoken at build time into the content
// (media/audio/en/speech/<tag>.mp3); until a scene's lines have arrived a spoken tag has no clip, so its
// continuation runs at once and nothing but words is ever heard.
class SpeechVoices {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static constexpr const char* kFolder = "media/audio/en/speech/";

    struct Line {
        std::string tag;
        std::string text;
    };
    static const std::vector<Line>& Lines();
    static std::vector<std::string> Tags();

    // Every tag of the three scenes, the spoken ones still without their clip.
    static std::shared_ptr<AudioComponentData> Sounds(const std::string& scene);
    static void TakeVoices(AudioComponentData& data, const std::vector<Clip>& voices);
};
