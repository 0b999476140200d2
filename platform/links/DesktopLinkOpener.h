#pragma once

#include "LinkOpener.h"
#include "platform/PlatformSettings.h"

namespace engine {
class World;
}

namespace platform {

// Opens http and https links with the desktop's opener, and only in a window run; headless runs and
// tests record the call and open nothing. Any other scheme (file:, javascript:, market:, intent:) is
// refused with one log line, so a remote text can never make the desktop open a local file or a script.
class DesktopLinkOpener : public LinkOpener {
public:
    DesktopLinkOpener(engine::World& world, const PlatformSettings& settings);

    bool OpenUrl(const std::string& url) override;
    int OpenedCount() const { return opened_; }

private:
    bool windowRun_;
    int opened_ = 0;
};

}  // namespace platform
