#pragma once

#include <memory>

#include "engine/core/HandlerKey.h"
#include "services/cloud/ICloudMessanger.h"

// Push messaging set-up, called by the start-up when the device is online: makes the messenger and has it
// wait for the sign-in component's ready event. A later call replaces the messenger and its wait.
class CloudMessagingManager {
public:
    static void Init();

    static inline std::shared_ptr<Brelmor::CloudMessaging::ICloudMessanger> messanger;
    static inline int initCalls = 0;

private:
    static inline engine::HandlerKey waitForReady_;
};
