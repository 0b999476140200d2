#pragma once

// Remote settings as static values with built-in defaults, overwritten when a remote fetch succeeds. For
// now only the switch the state record reads and the analytics timer's period.
class NewRemoteServices {
public:
    static inline bool REMOVE_NOADS = false;
    // Seconds between the analytics timer's reports after its first one.
    static inline float ANALYTICS_TIMER = 60.0f;
};
