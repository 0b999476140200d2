#pragma once

// Scripted input for headless runs and tests (`--script FILE`): taps, drags, keys and scrolls at given
// times, played through Input's injection by InputScriptPlayer.
//
// One command per line; `#` starts a comment, blank lines are skipped.
//
//   at T COMMAND        start at T seconds of unscaled time after the script started playing (or, if the
//                       previous command is still running then, right after it)
//   COMMAND             start right after the previous command
//   wait S              the next command starts no earlier than S seconds after the previous one ended
//
// Commands. A point P is `X Y` in screen pixels from the bottom-left corner (Y up), or an object name in
// double quotes, meaning the centre of that active object's rectangle on the screen, looked up when the
// command runs.
//
//   tap P               press the pointer (the mouse, acting as one finger) and release it a frame later
//   tap-object "NAME"   the same as tap "NAME"
//   drag P -> P over S  press at the first point, move in a straight line for S seconds (one move a frame,
//                       the last exactly on the second point), release a frame later
//   drag P -> P over S hold H
//                       the same, keeping the finger still on the second point for H seconds before the
//                       release (a scroll view then stops where the finger stopped)
//   key NAME            press a key and release it a frame later (escape, return, a, up, ...)
//   key-down NAME       press and hold a key
//   key-up NAME         release it
//   scroll P DY         turn the wheel by DY over P
//   screenshot LABEL    ask the player's screenshot handler for a picture (--screenshot-dir); else nothing
//
// Example:
//   at 2.5 tap 640 360
//   at 3 tap-object "PlayButton"
//   at 4 drag 100 100 -> 500 100 over 0.5
//   wait 1
//   key escape

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScriptCommand.h"

namespace engine {

class InputScript {
public:
    struct ParseResult;

    // Every error is "line N: what"; the script holds the lines that parsed.
    static ParseResult Parse(std::string_view text);
    static ParseResult Load(const std::filesystem::path& path);

    const std::vector<InputScriptCommand>& Commands() const { return commands_; }

private:
    std::vector<InputScriptCommand> commands_;
};

struct InputScript::ParseResult {
    InputScript script;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

}  // namespace engine
