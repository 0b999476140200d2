#include "services/store_update/InGameAppUpdate.h"

#include "engine/core/World.h"
#include "platform/Platform.h"
#include "services/NewRemoteServices.h"

void InGameAppUpdate::Start() {
    instance = this;
    AppUpdateManager();  // the store's client is made now, as the store's own kit would be
}

platform::StoreUpdate& InGameAppUpdate::AppUpdateManager() {
    return GetWorld().Service<platform::Platform>().Get<platform::StoreUpdate>();
}

void InGameAppUpdate::SetAppUpdate() { StartCoroutine(UpdateRoutine()); }

engine::Routine InGameAppUpdate::UpdateRoutine() {
    const int request = ++lastRequest_;
    engine::Ref<InGameAppUpdate> self(this);
    AppUpdateManager().GetUpdateInfo([self, request](const platform::UpdateInfo& info) {
        if (self) self->infos_[request] = info;
    });
    // The waits capture no owning values: g++ 12 may destroy a co_await's temporaries twice.
    co_await engine::Wait::Until([this, request] { return infos_.count(request) > 0; });
    const platform::UpdateInfo info = infos_[request];
    infos_.erase(request);
    if (!info.ok) co_return;

    platform::UpdateOptions options;
    options.immediate = NewRemoteServices::AUTO_APP_UPDATE_PRIORITY != 0;
    options.allowAssetPackDeletion = false;
    AppUpdateManager().StartUpdate(options, nullptr, [self, request](platform::UpdateResult result) {
        if (self) self->results_[request] = result;
    });
    co_await engine::Wait::Until([this, request] { return results_.count(request) > 0; });
    results_.erase(request);
}
