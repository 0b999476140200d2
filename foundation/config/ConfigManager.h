#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "foundation/singletons/GenericManager.h"

// Keeps the remote content current: version file, main configuration, catalogues, voice-overs. So far the
// members the start-up road calls; the fetching itself comes with the configuration road.
class ConfigManager : public GenericManager<ConfigManager> {
public:
    // Raised three seconds after the configuration is ready.
    static inline engine::Event<> OnConfigLoaded;
    // Progress 0 to 100 of the configuration downloads; nothing sets it but it may be cleared.
    static inline std::function<void(float)> ProgressCounter;

    void FetchVersion();
    void FetchLocalizedAudio(std::function<void()> onSuccess, std::function<void()> onFailure,
                             std::function<void(float)> onProgress);

    int FetchVersionCalls() const { return fetchVersionCalls_; }

private:
    int fetchVersionCalls_ = 0;
};
