#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Whether a file:// content base can start the app at all: the folder exists and its version file and
// main configuration are JSON objects. A run on a folder that fails this could only end in the start-up
// road's dialog, a headless one still reporting success. HTTP bases are not checked: a server may come later.
class ContentFolderCheck {
public:
    // Empty when the base is usable or not a file:// base; else the reason, as one line.
    static std::optional<std::string> Problem(std::string_view contentBase);
};

}  // namespace app
