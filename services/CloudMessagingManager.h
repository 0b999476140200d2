#pragma once

// Push messaging set-up. So far the call the start-up makes; the token keeping comes with the
// notifications.
class CloudMessagingManager {
public:
    static void Init() { ++initCalls; }
    static inline int initCalls = 0;
};
