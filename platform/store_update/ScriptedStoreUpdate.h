#pragma once

#include <vector>

#include "platform/support/MainThreadPoster.h"
#include "StoreUpdate.h"

namespace platform {

// The desktop has no store: no update is offered unless one is scripted, and starting a flow without one
// ends NotAvailable. A scripted flow walks its states in order on later frames, then gives its result.
class ScriptedStoreUpdate : public StoreUpdate {
public:
    explicit ScriptedStoreUpdate(engine::World& world);

    void ScriptInfo(UpdateInfo info) { info_ = std::move(info); }
    void ScriptFlow(std::vector<UpdateState> states, UpdateResult result);

    void GetUpdateInfo(std::function<void(const UpdateInfo&)> done) override;
    void StartUpdate(const UpdateOptions& options, std::function<void(UpdateState)> onState,
                     std::function<void(UpdateResult)> done) override;

private:
    MainThreadPoster poster_;
    UpdateInfo info_;
    std::vector<UpdateState> states_{UpdateState::Pending, UpdateState::Downloading, UpdateState::Downloaded,
                                     UpdateState::Installing, UpdateState::Installed};
    UpdateResult result_ = UpdateResult::Succeeded;
};

}  // namespace platform
