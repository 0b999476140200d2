/*
 * Requests one Android permission through the platform service on start and logs the answer;
 * nothing here waits for it.
 */
#include "foundation/loaders/FilePermission.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Platform.h"

void FilePermission::Start() {
    auto& permissions = GetWorld().Service<platform::Platform>().Get<platform::RuntimePermissions>();
    // The callback captures nothing, so it does not depend on this component still existing.
    permissions.RequestPermission(kPermission, [](bool granted) {
        if (granted) {
            engine::Log::AppInfo("We have permission to access external storage!");
        } else {
            engine::Log::AppInfo(std::string("Permission state: ") + "Denied");
        }
    });
}
