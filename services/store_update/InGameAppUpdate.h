#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/store_update/StoreUpdate.h"

// Asks the store's in-app update service to update the app: immediately when AUTO_APP_UPDATE_PRIORITY is
// not 0, flexibly otherwise. Whether an update is available is the store's own flow to decide.
class InGameAppUpdate : public engine::Component {
public:
    static inline engine::Ref<InGameAppUpdate> instance;

    // Starts the update routine; a failed update-information request ends it silently.
    void SetAppUpdate();

    // The store's update client, looked up at each use: a test may put another one in place meanwhile.
    platform::StoreUpdate& AppUpdateManager();

protected:
    void Start() override;

private:
    engine::Routine UpdateRoutine();

    // Answers by request, until the routine that asked has read them.
    std::map<int, platform::UpdateInfo> infos_;
    std::map<int, platform::UpdateResult> results_;
    int lastRequest_ = 0;
};
