/*
 * Accepts custom events once the posted initialisation has succeeded, then writes each to the
 * file, if there is one, and to memory.
 */
#include "LocalEngineAnalytics.h"

#include "engine/core/World.h"

namespace platform {

LocalEngineAnalytics::LocalEngineAnalytics(engine::World& world, const PlatformSettings& settings) : poster_(world) {
    calls_.SetClock(&world.GetClock());
    if (!settings.dataFolder.empty()) file_.emplace(settings.PlatformFolder() / kFileName);
}

void LocalEngineAnalytics::Initialize(std::function<void(bool ok)> done) {
    calls_.Record("Initialize");
    poster_.Post([this, done = std::move(done)] {
        // The scripted failure is read here, not at the call, and a repeated Initialize can turn
        // the state back to false.
        initialized_ = !initializeFails_;
        if (done) done(initialized_);
    });
}

bool LocalEngineAnalytics::CustomEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    // Refused events are recorded too, with sent false, but reach neither the file nor Records.
    calls_.Record("CustomEvent", {{"name", name}, {"values", values}, {"sent", initialized_}});
    if (!initialized_) return false;
    nlohmann::json record{{"name", name}, {"values", values}, {"t", poster_.World().GetClock().RealtimeSinceStartup()}};
    if (file_) file_->Append(record);
    records_.push_back(std::move(record));
    return true;
}

}  // namespace platform
