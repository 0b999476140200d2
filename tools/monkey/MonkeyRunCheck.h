#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the diagnostic lines of a random-input run (`[scene]`, `[back]`, `[gate]` and the sanitizers'
// reports) and names what went wrong: a sanitizer report, or a screen other than the main menu that no back
// press leaves. A single press may rightly stay in the scene (it closes a board over its gallery, a panel
// over its strip), so the rule judges presses that come kPressesToLeave or more in a row with no touch
// between them: each needs a `[scene]` line within kBackLeaveSeconds of app time, unless a popup or the
// parental gate took it.
class MonkeyRunCheck {
public:
    static constexpr double kBackLeaveSeconds = 5.0;
    static constexpr int kPressesToLeave = 3;

    struct SceneVisits {
        std::string name;
        int loads = 0;
    };

    struct Report {
        std::vector<std::string> failures;
        std::vector<SceneVisits> scenes;  // in the order first reached
        int backPresses = 0;
        int backJudged = 0;  // those the rule applied to and that could be judged before the run ended
        bool Ok() const { return failures.empty(); }
    };

    // `touches` are the script times of the run's taps and drags; `runEnd` the app time the run was bounded
    // to: a back press too close to it is not judged.
    static Report Check(std::string_view log, const std::vector<double>& touches, double runEnd);

    // The app time of the first `[scene] NAME t=S` line for the scene.
    static std::optional<double> SceneOpenedAt(std::string_view log, std::string_view scene);
};
