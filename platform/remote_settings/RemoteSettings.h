#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/support/RecordedService.h"
#include "engine/core/Event.h"

namespace platform {

// Where the values of a fetch answer came from; the numbers are the service's own.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct ConfigResponse {
    ConfigOrigin origin = ConfigOrigin::Default;
};

// The outcome of initialising the cloud services or signing in; error is empty on success.
struct ServiceResult {
    bool ok = true;
    std::string error;
};

// The remote settings service with its anonymous sign-in. Answers arrive on a later frame.
class RemoteSettings : public RecordedService {
public:
    using Done = std::function<void(const ServiceResult&)>;

    virtual void Initialize(Done done) = 0;
    virtual void SignInAnonymously(Done done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SetEnvironmentId(std::string environmentId) = 0;
    // Asks for the settings; the answer is raised through FetchCompleted.
    virtual void FetchConfigs(nlohmann::json userAttributes, nlohmann::json appAttributes) = 0;

    // Whether the current values hold the key, of whatever type.
    virtual bool HasKey(std::string_view key) const = 0;
    // Typed reads of the current values; the fallback when a key is missing or of another type.
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback = false) const = 0;

    engine::Event<const ConfigResponse&> FetchCompleted;
};

}  // namespace platform
