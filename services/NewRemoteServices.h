#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"

// Remote settings as static values with built-in defaults, overwritten when a remote fetch succeeds. So
// far the switch the state record reads, the analytics timer's period, the main menu's switches and the
// entry point the main-menu wheel calls again; the sign-in and fetch come with the remote settings.
class NewRemoteServices : public engine::Component {
public:
    static inline bool REMOVE_NOADS = false;
    // Seconds between the analytics timer's reports after its first one.
    static inline float ANALYTICS_TIMER = 60.0f;
    // True once a fetch was answered by the service itself.
    static inline bool REMOTE_CONFIG_INITIALIZED = false;
    static inline float REMOTE_VERSION = 1.0f;
    // Hide the rhymes, shows and stories icons of the Merrowin edition's main menu.
    static inline bool DEACTIVATE_MAIN_CATEGORY_RHYMES = true;
    static inline bool DEACTIVATE_MAIN_CATEGORY_SHOWS = true;
    static inline bool DEACTIVATE_MAIN_CATEGORY_STORIES = true;
    static inline std::string UPDATE_CONTENT_TEXT = "Please Update The Application...";
    static inline bool ENABLE_CONTENT_UPDATE_POPUP = true;

    static NewRemoteServices* Instance() { return instance_.Get(); }

    // Picks the service environment for the package id; the fetch itself is not built yet.
    void InitializeRemoteConfig();
    int InitializeRemoteConfigCalls() const { return initializeCalls_; }
    static const std::string& RemoteConfigId() { return remoteConfigId_; }

protected:
    void Start() override;

private:
    static inline engine::Ref<NewRemoteServices> instance_;
    static inline std::string remoteConfigId_;
    int initializeCalls_ = 0;
};
