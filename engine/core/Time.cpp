/*
 * Forwards each read to the current world's clock, looked up afresh on every call, and falls back
 * to a fixed or system value when no world is current.
 */
#include "Time.h"

#include "World.h"

namespace engine {
namespace {
// Null when no world is current; callers must test it before use.
const Clock* CurrentClock() {
    World* world = World::Current();
    return world ? &world->GetClock() : nullptr;
}
}  // namespace

double Time::DeltaTime() { return CurrentClock() ? CurrentClock()->DeltaTime() : 0; }
double Time::UnscaledDeltaTime() { return CurrentClock() ? CurrentClock()->UnscaledDeltaTime() : 0; }
double Time::TimeSinceStart() { return CurrentClock() ? CurrentClock()->Time() : 0; }
double Time::UnscaledTime() { return CurrentClock() ? CurrentClock()->UnscaledTime() : 0; }
double Time::FixedDeltaTime() { return CurrentClock() ? CurrentClock()->FixedDeltaTime() : 0.02; }
double Time::RealtimeSinceStartup() { return CurrentClock() ? CurrentClock()->RealtimeSinceStartup() : 0; }
// Without a world the scale reads 1, that is, unscaled time, rather than zero.
double Time::TimeScale() { return CurrentClock() ? CurrentClock()->TimeScale() : 1; }
void Time::SetTimeScale(double scale) {
    // With no world there is no clock to hold the scale, so the call is dropped and TimeScale
    // still reads 1.
    if (World* world = World::Current()) world->GetClock().SetTimeScale(scale);
}
long long Time::FrameCount() { return CurrentClock() ? CurrentClock()->FrameCount() : 0; }
Clock::SysTime Time::UtcNow() { return CurrentClock() ? CurrentClock()->UtcNow() : std::chrono::system_clock::now(); }
std::chrono::local_time<Clock::SysTime::duration> Time::LocalNow() {
    if (const Clock* clock = CurrentClock()) return clock->LocalNow();
    return std::chrono::local_time<Clock::SysTime::duration>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace engine
