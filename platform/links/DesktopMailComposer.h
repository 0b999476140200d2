#pragma once

#include "MailComposer.h"
#include "platform/PlatformSettings.h"

namespace engine {
class World;
}

namespace platform {

// Builds "mailto:ADDRESS?subject=...&body=..." with subject and body percent-encoded, and hands it to the
// desktop's opener only in a window run. An address with anything but the characters of a plain address
// (so no '?', '&', spaces or line breaks that could add headers) is refused with one log line.
class DesktopMailComposer : public MailComposer {
public:
    DesktopMailComposer(engine::World& world, const PlatformSettings& settings);

    std::string Compose(const std::string& to, const std::string& subject, const std::string& body) override;

    static bool IsPlainAddress(const std::string& address);

private:
    bool windowRun_;
};

}  // namespace platform
