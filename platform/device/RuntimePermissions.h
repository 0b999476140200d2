#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/support/MainThreadPoster.h"
#include "platform/support/RecordedService.h"

namespace platform {

// Runtime permissions (microphone, storage, notifications). A desktop grants everything unless a test
// scripts a refusal. The request's answer arrives on a later frame, as the phone's dialog would give it.
class RuntimePermissions : public RecordedService {
public:
    explicit RuntimePermissions(engine::World& world);

    bool HasPermission(const std::string& permission);
    void RequestPermission(const std::string& permission, std::function<void(bool granted)> done);

    // Scripting: the answer for this permission from now on.
    void Script(const std::string& permission, bool granted) { scripted_[permission] = granted; }

private:
    bool Granted(const std::string& permission) const;

    MainThreadPoster poster_;
    std::map<std::string, bool> scripted_;
};

}  // namespace platform
