#pragma once

#include <string>

namespace Kestrelwood::Common {

// Opens a link in the platform's browser or store; only web and store links are let through.
class LinkOpener {
public:
    static bool OpenNewWindow(const std::string& url);
};

}  // namespace Kestrelwood::Common
