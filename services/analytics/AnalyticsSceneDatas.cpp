#include "AnalyticsSceneDatas.h"

#include <array>
#include <utility>

#include "AnalyticsText.h"

namespace Brelmor::Analytics {

namespace {

// Scene as loaded -> name in the analytics reports.
constexpr std::array<std::pair<const char*, const char*>, 16> kRows{{
    {"MainMenu", "mainmenu"},
    {"Splash", "splash"},
    {"PreSplash", "pre_splash"},
    {"BalloonPop", "balloonpop"},
    {"ColorSorting", "color_sorting"},
    {"SizeSorting", "size_sorting"},
    {"FeedAnimal", "feed_animal"},
    {"BodyParts", "bodypart"},
    {"JoinDots", "join_dots"},
    {"ShadowMatch", "shadow_match"},
    {"KidsDressingMain", "kids_dressing"},
    {"SpeechMain", "speech_recognition"},
    {"Quiz", "speech_quiz"},
    {"Tracing", "tracing"},
    {"Video", "video_player"},
    {"KidsPiano", "music"},
}};

}  // namespace

const AnalyticsSceneDatas& AnalyticsSceneDatas::BuiltIn() {
    static const AnalyticsSceneDatas table = [] {
        AnalyticsSceneDatas built;
        for (const auto& [scene, name] : kRows) built.sceneDatas.push_back({scene, name});
        return built;
    }();
    return table;
}

const SceneDatas* AnalyticsSceneDatas::Find(std::string_view sceneName) const {
    const std::string wanted = AnalyticsText::Lower(sceneName);
    for (const auto& row : sceneDatas)
        if (AnalyticsText::Lower(row.AddressableSceneName) == wanted) return &row;
    return nullptr;
}

}  // namespace Brelmor::Analytics
