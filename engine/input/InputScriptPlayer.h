#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/WorldHookId.h"
#include "engine/input/InputScript.h"
#include "engine/math/Vector2.h"

namespace engine {
class World;
}  // namespace engine

namespace engine {

class Input;

// Plays an InputScript through Input's injection, at the start of each input phase, against the clock's
// unscaled time (so a paused game, time scale 0, still takes the script's taps). A world service.
// A command on an object that cannot be found logs one line and is skipped.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(World& world);
    ~InputScriptPlayer();
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    // Replaces what was playing; time 0 of the script is now.
    void Play(InputScript script);
    void Stop();
    bool Playing() const { return playing_; }

    // Runs the script's screenshot commands (the app points it at the renderer); unset, they do nothing.
    std::function<void(const std::string& label)> onScreenshot;

private:
    void Feed();
    // True when the command has finished.
    bool Advance(const InputScriptCommand& command, double now);
    std::optional<Vector2> Resolve(const InputScriptCommand& command, const InputScriptCommand::Point& point) const;

    World& world_;
    Input& input_;
    WorldHookId feeder_ = 0;
    InputScript script_;
    bool playing_ = false;
    double startTime_ = 0;
    std::size_t index_ = 0;
    int stage_ = 0;  // 0 = not begun
    double previousEnd_ = 0;
    double stageStart_ = 0;
    double holdStart_ = 0;
    Vector2 from_{}, to_{};
};

}  // namespace engine
