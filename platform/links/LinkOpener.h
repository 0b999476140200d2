#pragma once

#include <string>

#include "platform/support/RecordedService.h"

namespace platform {

// Opens a link outside the app (a web page, the store). Every call is recorded, opened or not.
class LinkOpener : public RecordedService {
public:
    // True when the link was accepted.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
