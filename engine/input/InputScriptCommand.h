#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// One line of an input script (see InputScript).
struct InputScriptCommand {
    enum class Kind { Tap, Drag, Key, KeyDown, KeyUp, Scroll, Screenshot };

    // A screen point, or the centre of a named object's screen rectangle (found when the command runs).
    struct Point {
        std::optional<Vector2> position;
        std::string object;
    };

    Kind kind = Kind::Tap;
    int line = 0;
    std::optional<double> at;  // absolute script time; else right after the previous command
    double waitBefore = 0;     // from "wait" lines before an untimed command
    Point from;
    Point to;
    double duration = 0;
    double hold = 0;  // a drag's still finger at its end before the release, so nothing flings on
    std::string key;  // a key name, or a screenshot's label
    float scroll = 0;
};

}  // namespace engine
