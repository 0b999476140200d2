/*
 * Records each request on the world's clock, with its length in milliseconds where it has one, and
 * does nothing more.
 */
#include "Vibration.h"

#include "engine/core/World.h"

namespace platform {

Vibration::Vibration(engine::World& world) { calls_.SetClock(&world.GetClock()); }

void Vibration::Vibrate() { calls_.Record("Vibrate", {{"ms", kDefaultMilliseconds}}); }

void Vibration::VibrateFor(int milliseconds) { calls_.Record("VibrateFor", {{"ms", milliseconds}}); }

void Vibration::Cancel() { calls_.Record("Cancel"); }

}  // namespace platform
