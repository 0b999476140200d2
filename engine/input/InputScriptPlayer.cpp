/*
 * Plays a parsed script by injecting mouse and key events into Input, a little each frame. Play
 * registers Feed as an input feeder; Feed waits for the current command's start time, then calls
 * Advance once a frame until it reports the command finished. index_ says which command is current
 * and stage_ how far it has got, and both go back to 0 when a new script starts. After the last
 * command the player stops itself.
 */
#include "engine/input/InputScriptPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ObjectScreenLocator.h"

namespace engine {

InputScriptPlayer::InputScriptPlayer(World& world) : world_(world), input_(world.Service<Input>()) {}

InputScriptPlayer::~InputScriptPlayer() {
    // The feeder holds this, so it must be gone before the player is. Input numbers its hooks from
    // 1, which leaves 0 free to mean none.
    if (feeder_) input_.RemoveFeeder(feeder_);
}

void InputScriptPlayer::Play(InputScript script) {
    script_ = std::move(script);
    playing_ = true;
    startTime_ = world_.GetClock().UnscaledTime();
    index_ = 0;
    stage_ = 0;
    previousEnd_ = 0;
    // A second Play keeps the existing feeder; adding another would run Feed twice a frame and
    // advance commands at double speed.
    if (!feeder_) feeder_ = input_.AddFeeder([this] { Feed(); });
}

void InputScriptPlayer::Stop() {
    playing_ = false;
    if (feeder_) input_.RemoveFeeder(feeder_);
    feeder_ = 0;
}

void InputScriptPlayer::Feed() {
    if (!playing_) return;
    const double now = world_.GetClock().UnscaledTime() - startTime_;
    const auto& commands = script_.Commands();
    // Several commands can finish in one frame: the loop leaves only when one is not due yet or
    // needs another frame.
    while (index_ < commands.size()) {
        const InputScriptCommand& command = commands[index_];
        if (stage_ == 0) {
            // The later of the two times wins: with "at 3", a previous end at 2.5 and a wait of 1,
            // the command starts at 3.5.
            const double start = std::max(command.at.value_or(0.0), previousEnd_ + command.waitBefore);
            // The small margin keeps rounding in the clock's sums from delaying a command by a
            // frame.
            if (now + 1e-9 < start) return;
        }
        if (!Advance(command, now)) return;
        previousEnd_ = now;
        ++index_;
        stage_ = 0;
    }
    Stop();
}

std::optional<Vector2> InputScriptPlayer::Resolve(const InputScriptCommand& command,
                                                  const InputScriptCommand::Point& point) const {
    if (point.position) return point.position;
    GameObject* object = GameObject::Find(point.object);
    std::optional<Rect> rect;
    if (object) rect = world_.Service<ObjectScreenLocator>().ScreenRect(*object);
    if (!rect) {
        Log::Warning("input script line " + std::to_string(command.line) + ": no object \"" + point.object +
                     "\" on the screen; skipped");
        return std::nullopt;
    }
    return rect->Center();
}

bool InputScriptPlayer::Advance(const InputScriptCommand& command, double now) {
    using Kind = InputScriptCommand::Kind;
    // Feed passes in 0 for a new command, so stage 1 is the first call and a case that returns
    // false sees 2 on the next frame.
    ++stage_;
    switch (command.kind) {
        case Kind::Tap:
            if (stage_ == 1) {
                auto at = Resolve(command, command.from);
                // Returning true here counts as finished, so a missing object skips the command
                // and the script goes on.
                if (!at) return true;
                from_ = *at;
                input_.InjectMouseMove(from_);
                input_.InjectMouseDown(from_);
                return false;
            }
            input_.InjectMouseUp(from_);
            return true;
        case Kind::Drag: {
            if (stage_ == 1) {
                auto from = Resolve(command, command.from);
                // Both ends are looked up at the press, so the path stays fixed if an object moves
                // during the drag. The second lookup is left out when the first fails, which keeps
                // it to one log line.
                auto to = from ? Resolve(command, command.to) : std::nullopt;
                if (!from || !to) return true;
                from_ = *from;
                to_ = *to;
                stageStart_ = now;
                input_.InjectMouseMove(from_);
                input_.InjectMouseDown(from_);
                return false;
            }
            // From X 100 to 500 over 0.5 s, a frame 0.1 s after the press has t = 0.2 and moves to
            // X 180.
            const double t = command.duration > 0 ? (now - stageStart_) / command.duration : 1.0;
            if (t < 1.0) {
                input_.InjectMouseMove(Vector2::Lerp(from_, to_, static_cast<float>(t)));
                stage_ = 1;  // stays in the moving stage
                return false;
            }
            // Stage 2 with t at 1 or more is the arrival frame. It puts the pointer exactly on the
            // end point and starts the hold, so the release comes a frame later even with a hold
            // of 0.
            if (stage_ == 2) {
                input_.InjectMouseMove(to_);
                holdStart_ = now;
                return false;
            }
            if (now - holdStart_ < command.hold) {
                input_.InjectMouseMove(to_);
                stage_ = 2;  // stays in the holding stage
                return false;
            }
            input_.InjectMouseUp(to_);
            return true;
        }
        case Kind::Key:
            if (stage_ == 1) {
                input_.InjectKeyDown(command.key);
                return false;
            }
            input_.InjectKeyUp(command.key);
            return true;
        case Kind::KeyDown:
            input_.InjectKeyDown(command.key);
            return true;
        case Kind::KeyUp:
            input_.InjectKeyUp(command.key);
            return true;
        case Kind::Screenshot:
            if (onScreenshot) onScreenshot(command.key);
            return true;
        case Kind::Scroll: {
            if (auto at = Resolve(command, command.from)) {
                // The move comes first so that the wheel turns over the chosen point.
                input_.InjectMouseMove(*at);
                input_.InjectScroll({0, command.scroll});
            }
            return true;
        }
    }
    return true;
}

}  // namespace engine
