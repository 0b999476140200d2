#pragma once

// Remote settings as static values with built-in defaults, overwritten when a remote fetch succeeds. For
// now only the switch the state record reads.
class NewRemoteServices {
public:
    static inline bool REMOVE_NOADS = false;
};
