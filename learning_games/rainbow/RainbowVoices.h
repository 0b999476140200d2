#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RainbowManager;

// Fetches the rainbow's spoken lines (the seven colour names, the two mode words, the intro) from the
// content and hands them to the controller as they arrive. Until then, or when the content lacks them,
// the controller keeps its stand-ins (a soft chime at the band's note), so every tap still sounds.
class RainbowVoices : public engine::Component {
public:
    // From the content root: "<folder><Name>.mp3".
    static constexpr const char* kFolder = "media/audio/en/rainbow/";
    static constexpr const char* kColourWord = "Colours";
    static constexpr const char* kMusicWord = "Music";
    static constexpr const char* kIntro = "Intro";

    engine::Ref<RainbowManager> manager;

    // The URLs asked for, in order: the seven colours, the colour word, the music word, the intro.
    static std::vector<std::string> Urls(const std::string& contentBase);

protected:
    void Start() override;
};
