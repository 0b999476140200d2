/*
 * Plays a scripted update flow back through the poster. StartUpdate copies the script at the call,
 * then schedules the states and the result, so a later ScriptInfo or ScriptFlow affects just the
 * next call.
 */
#include "ScriptedStoreUpdate.h"

#include <memory>

#include "engine/core/World.h"

namespace platform {

ScriptedStoreUpdate::ScriptedStoreUpdate(engine::World& world) : poster_(world) { calls_.SetClock(&world.GetClock()); }

void ScriptedStoreUpdate::ScriptFlow(std::vector<UpdateState> states, UpdateResult result) {
    states_ = std::move(states);
    result_ = result;
}

void ScriptedStoreUpdate::GetUpdateInfo(std::function<void(const UpdateInfo&)> done) {
    calls_.Record("GetUpdateInfo");
    poster_.Post([info = info_, done = std::move(done)] {
        if (done) done(info);
    });
}

void ScriptedStoreUpdate::StartUpdate(const UpdateOptions& options, std::function<void(UpdateState)> onState,
                                      std::function<void(UpdateResult)> done) {
    calls_.Record("StartUpdate",
                  {{"immediate", options.immediate}, {"allow_asset_pack_deletion", options.allowAssetPackDeletion}});
    // Both flags are needed; otherwise the list is empty and the result, with a delay of 0,
    // arrives on the next frame as NotAvailable.
    const bool offered = info_.ok && info_.available;
    const std::vector<UpdateState> states = offered ? states_ : std::vector<UpdateState>{};
    const UpdateResult result = offered ? result_ : UpdateResult::NotAvailable;
    // About one state a frame, in order, then the result.
    auto stateHandler = std::make_shared<std::function<void(UpdateState)>>(std::move(onState));
    const double frame = engine::Clock::kSimulatedFrameSeconds;
    for (std::size_t i = 0; i < states.size(); ++i) {
        // The scheduled states share one handler object, so anything it keeps inside carries over
        // from state to state.
        poster_.PostAfter(frame * static_cast<double>(i), [stateHandler, state = states[i]] {
            if (*stateHandler) (*stateHandler)(state);
        });
    }
    // With the five default states, those are due at 0 to 4 frames and the result at 5, so done
    // comes last.
    poster_.PostAfter(frame * static_cast<double>(states.size()), [result, done = std::move(done)] {
        if (done) done(result);
    });
}

}  // namespace platform
