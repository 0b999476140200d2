#pragma once

#include <optional>
#include <string>

#include "platform/PlatformSettings.h"
#include "Reachability.h"

namespace engine {
class World;
}

namespace platform {

// The desktop's reachability, decided by where the content comes from. Content on this machine (a
// file:// probe URL, by default the bundled content's version file) needs no network, so both answers
// read true without any request. For an http(s) content server the probe GETs the probe URL and waits
// only for the status line, at most 2 s (less when the run ends sooner); any HTTP answer, whatever its
// status, means the server is reachable. An answer is reused for a few seconds, so screens reading the
// status at one moment share one request; the platform flag is that same answer and makes a request only
// when there is no fresh one. `--offline` makes both read false without any request. Tests may set the
// flag or force the probe's answer.
class LocalReachability : public Reachability {
public:
    // Where the content server keeps its version file, under the content URL.
    static constexpr const char* kVersionFile = "bq/pebblix/android/json_cdn_new/Version.json";
    static constexpr double kProbeTimeoutSeconds = 2.0;
    // How long an answer stands, in the clock's real time.
    static constexpr double kAnswerFreshSeconds = 5.0;

    LocalReachability(engine::World& world, const PlatformSettings& settings);

    const std::string& ProbeUrl() const { return probeUrl_; }

    bool Probe() override;
    bool PlatformReachable() override;

    void SetPlatformReachable(std::optional<bool> reachable) { platformFlag_ = reachable; }
    void ForceProbe(std::optional<bool> answer) { forcedProbe_ = answer; }

    static std::string DefaultProbeUrl(const std::string& contentUrl);
    // True for a file:// URL: content that is read from this machine.
    static bool IsLocal(const std::string& url);

private:
    bool Answer();
    bool AskServer() const;

    engine::World& world_;
    std::string probeUrl_;
    bool offline_;
    bool local_;
    std::optional<bool> platformFlag_;
    std::optional<bool> forcedProbe_;
    std::optional<bool> lastAnswer_;
    double answeredAt_ = 0;
};

}  // namespace platform
