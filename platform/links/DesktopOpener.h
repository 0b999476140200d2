#pragma once

#include <string>

namespace platform {

// Hands one link to the desktop's opener (xdg-open) as a single argument, without a shell: the program
// is looked up in the absolute folders of PATH and started by fork and exec with an argument vector,
// detached so no child is left to reap. True when it could be started.
class DesktopOpener {
public:
    static bool Open(const std::string& link);
};

}  // namespace platform
