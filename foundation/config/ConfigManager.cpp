#include "foundation/config/ConfigManager.h"

#include "engine/core/Log.h"
#include "ui/DelegatesExtensions.h"

void ConfigManager::FetchVersion() {
    ++fetchVersionCalls_;
    engine::Log::AppInfo("FetchVersion");
}

void ConfigManager::FetchLocalizedAudio(std::function<void()> onSuccess, std::function<void()> /*onFailure*/,
                                        std::function<void(float)> /*onProgress*/) {
    // No voice-over catalogue is read yet: English needs none, so this succeeds at once.
    DelegatesExtensions::SafeInvoke(onSuccess);
}
