/*
 * Drives a test world by injecting input and stepping frames. The gestures are built from Press,
 * MoveTo and Release, each of which runs a frame, so the game sees every stage separately; the
 * overloads for objects aim at the centre of the object's screen rectangle.
 */
#include "WorldTest.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ObjectScreenLocator.h"

namespace testsupport {

// Rounds to the nearest frame, since truncating would lose one when the product falls just under a
// whole number.
void WorldTest::Seconds(double seconds) { Step(std::llround(seconds * kFramesPerSecond)); }

bool WorldTest::StepUntil(const std::function<bool()>& done, long long maxFrames) {
    for (long long frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        Step();
    }
    return done();
}

void WorldTest::Press(engine::Vector2 at) {
    auto& input = world.Service<engine::Input>();
    // The pointer moves first, so the button goes down at the new place.
    input.InjectMouseMove(at);
    input.InjectMouseDown(at);
    Step();
}

void WorldTest::MoveTo(engine::Vector2 at) {
    world.Service<engine::Input>().InjectMouseMove(at);
    Step();
}

void WorldTest::Release(engine::Vector2 at) {
    auto& input = world.Service<engine::Input>();
    input.InjectMouseMove(at);
    input.InjectMouseUp(at);
    Step();
}

void WorldTest::Tap(engine::Vector2 at) {
    Press(at);
    Release(at);
}

void WorldTest::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    Press(from);
    // From x 0 to 100 in 4 steps this visits 25, 50, 75 and 100, so the target is reached before
    // the release.
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
}

void WorldTest::Hold(engine::Vector2 at, double seconds) {
    Press(at);
    Seconds(seconds);
    Release(at);
}

void WorldTest::PressKey(std::string_view key) {
    auto& input = world.Service<engine::Input>();
    input.InjectKeyDown(key);
    Step();
    // The key goes up only after a frame has seen it down.
    input.InjectKeyUp(key);
    Step();
}

engine::Vector2 WorldTest::CentreOf(const engine::GameObject& object) {
    const auto rect = world.Service<engine::ObjectScreenLocator>().ScreenRect(object);
    // An object off the screen records a failure but does not stop the test: the gesture goes on
    // at the zero point.
    EXPECT_TRUE(rect) << object.Name() << " is not on the screen";
    if (!rect) return {};
    return {rect->x + rect->width / 2, rect->y + rect->height / 2};
}

void WorldTest::Tap(const engine::GameObject& object) { Tap(CentreOf(object)); }

void WorldTest::Drag(const engine::GameObject& from, engine::Vector2 to, int steps) { Drag(CentreOf(from), to, steps); }

}  // namespace testsupport
