#pragma once

#include <string>
#include <string_view>
#include <vector>

// The road of a play script into its scene: the script's lines up to the last command that had started
// when the scene opened. Start times follow the script player's rules (a command starts at its `at` time
// or when the one before it has ended, after its waits), so untimed lines are placed too.
class ScriptRoad {
public:
    struct Result {
        std::string text;                 // the kept lines as written, comments included
        int commands = 0;                 // how many commands they hold
        double end = 0;                   // when the last kept command lets go
        std::vector<std::string> errors;  // the script's own parse errors
        bool Ok() const { return errors.empty(); }
    };

    // `openedAt` is the scene's opening on the script's clock (the `[scene] NAME t=S` of a run).
    static Result Until(std::string_view script, double openedAt);
};
