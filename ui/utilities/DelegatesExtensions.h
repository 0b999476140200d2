#pragma once

#include <utility>

// Calls an optional callback only when it is set; with none to four arguments, of any type.
class DelegatesExtensions {
public:
    template <class Callback, class... Args>
    static void SafeInvoke(const Callback& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }
};
