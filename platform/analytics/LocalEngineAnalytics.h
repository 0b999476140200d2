#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "EngineAnalytics.h"
#include "platform/support/JsonLinesFile.h"
#include "platform/support/MainThreadPoster.h"
#include "platform/PlatformSettings.h"

namespace platform {

// The desktop's engine analytics: events as JSON lines in <data>/platform/engine_analytics.jsonl (and in
// memory), with the time "t" and nothing that identifies the device. The initialisation succeeds unless a
// test scripts it to fail.
class LocalEngineAnalytics : public EngineAnalytics {
public:
    static constexpr const char* kFileName = "engine_analytics.jsonl";

    LocalEngineAnalytics(engine::World& world, const PlatformSettings& settings);

    void SetInitializeFails(bool fails) { initializeFails_ = fails; }

    void Initialize(std::function<void(bool ok)> done) override;
    bool IsInitialized() const override { return initialized_; }
    bool CustomEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    const std::vector<nlohmann::json>& Records() const { return records_; }

private:
    MainThreadPoster poster_;
    std::optional<JsonLinesFile> file_;
    std::vector<nlohmann::json> records_;
    bool initializeFails_ = false;
    bool initialized_ = false;
};

}  // namespace platform
