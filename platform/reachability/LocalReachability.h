#pragma once

#include <optional>
#include <string>

#include "platform/PlatformSettings.h"
#include "Reachability.h"

namespace engine {
class World;
}

namespace platform {

// The desktop's reachability. The probe GETs the probe URL (by default the content server's version file,
// never a public host) with short time-outs (engine::BlockingHttp); the flag asks the system whether any
// network interface other than loopback is up. `--offline` makes both read false without any request.
// Tests may set the flag or force the probe's answer.
class LocalReachability : public Reachability {
  public:
    // Where the content server keeps its version file, under the content URL.
    static constexpr const char* kVersionFile = "bq/pebblix/android/json_cdn_new/Version.json";
    static constexpr double kProbeTimeoutSeconds = 2.0;

    LocalReachability(engine::World& world, const PlatformSettings& settings);

    const std::string& ProbeUrl() const { return probeUrl_; }

    bool Probe() override;
    bool PlatformReachable() override;

    void SetPlatformReachable(std::optional<bool> reachable) { platformFlag_ = reachable; }
    void ForceProbe(std::optional<bool> answer) { forcedProbe_ = answer; }

    static std::string DefaultProbeUrl(const std::string& contentUrl);

  private:
    std::string probeUrl_;
    bool offline_;
    std::optional<bool> platformFlag_;
    std::optional<bool> forcedProbe_;
};

}  // namespace platform
