/*
 * Writes a log line on start and on each key request; the coroutine then waits zero seconds.
 */
#include "foundation/loaders/LocaleDropdown.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"

void LocaleDropdown::Start() { engine::Log::AppInfo("in start"); }

engine::Routine LocaleDropdown::LoadAllAssetsByKey(std::string k) {
    engine::Log::AppInfo("Loading assets of " + k);
    co_await engine::Wait::Seconds(0);
}
