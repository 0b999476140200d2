#include "RuntimePermissions.h"

#include "engine/core/World.h"

namespace platform {

RuntimePermissions::RuntimePermissions(engine::World& world) : poster_(world) { calls_.SetClock(&world.GetClock()); }

bool RuntimePermissions::Granted(const std::string& permission) const {
    auto it = scripted_.find(permission);
    return it == scripted_.end() || it->second;
}

bool RuntimePermissions::HasPermission(const std::string& permission) {
    calls_.Record("HasPermission", {{"permission", permission}});
    return Granted(permission);
}

void RuntimePermissions::RequestPermission(const std::string& permission, std::function<void(bool granted)> done) {
    calls_.Record("RequestPermission", {{"permission", permission}});
    poster_.Post([granted = Granted(permission), done = std::move(done)] {
        if (done) done(granted);
    });
}

}  // namespace platform
