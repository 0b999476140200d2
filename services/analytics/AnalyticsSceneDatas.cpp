/*
 * Turns the fixed list of scene and report names into a table once, and looks names up in it by a
 * linear scan that ignores letter case.
 */
#include "AnalyticsSceneDatas.h"

#include <array>
#include <utility>

#include "AnalyticsText.h"

namespace Brelmor::Analytics {

namespace {

// Scene as loaded -> name in the analytics reports.
constexpr std::array<std::pair<const char*, const char*>, 29> kRows{{
    {"PreSplash", "pre_splash"},
    {"Splash", "splash"},
    {"MainMenu", "mainmenu"},
    {"Story", "story"},
    {"Video", "video"},
    {"ColoringActivity", "coloring"},
    {"ScratchingActivity", "scratching"},
    {"PuzzleActivity", "puzzle"},
    {"JoinDotsActivity", "join_dots"},
    {"LearningWheelActivity", "learning"},
    {"ShadowMatchActivity", "shadow_match"},
    {"InteractiveRhymeGallery", "rhymes"},
    {"TracingMain", "tracing"},
    {"ActivitySelection", "activities"},
    {"Sounds", "sounds"},
    {"AnimalFeed", "feed_animal"},
    {"SizeSorting", "size_sorting"},
    {"Music", "music"},
    {"Wordplay", "wordplay"},
    {"Colors", "color_sorting"},
    {"Speech", "speech_recognition"},
    {"SpeechMain", "speech_practice"},
    {"Quiz", "speech_quiz"},
    {"BodyPart", "bodypart"},
    {"Sparkling", "sparkling"},
    {"Rainbow", "rainbow"},
    {"KidsMusicMain", "music_maestro"},
    {"KidsDressingMain", "kids_dressing"},
    {"BalloonPop", "balloonpop"},
}};

}  // namespace

const AnalyticsSceneDatas& AnalyticsSceneDatas::BuiltIn() {
    // Built on the first call and kept until the program ends, so the facade can hold its address
    // and the row pointers stay valid.
    static const AnalyticsSceneDatas table = [] {
        AnalyticsSceneDatas built;
        // The declared array size must match the rows listed: one too large would leave null names
        // here, which cannot be turned into strings.
        for (const auto& [scene, name] : kRows) built.sceneDatas.push_back({scene, name});
        return built;
    }();
    return table;
}

// "mainmenu" and "MAINMENU" both find the "MainMenu" row. The pointer leads into sceneDatas, so
// changing that vector can invalidate it; null means no row matched.
const SceneDatas* AnalyticsSceneDatas::Find(std::string_view sceneName) const {
    const std::string wanted = AnalyticsText::Lower(sceneName);
    for (const auto& row : sceneDatas)
        if (AnalyticsText::Lower(row.AddressableSceneName) == wanted) return &row;
    return nullptr;
}

}  // namespace Brelmor::Analytics
