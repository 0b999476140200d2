#pragma once

#include "platform/support/MainThreadPoster.h"
#include "RemoteSettings.h"
#include "RemoteSettingsScript.h"

namespace platform {

// Remote settings answered from a script: the values, their origin, a delay or no answer at all, and
// failures of initialising and signing in. Values become readable once a fetch has been answered; an
// answer of origin "default" carries none, so every read gives its fallback. A sign-in lasts the run.
class ScriptedRemoteSettings : public RemoteSettings {
public:
    ScriptedRemoteSettings(engine::World& world, RemoteSettingsScript script = {});

    RemoteSettingsScript& Script() { return script_; }

    void Initialize(Done done) override;
    void SignInAnonymously(Done done) override;
    bool IsSignedIn() const override { return signedIn_; }
    void SetEnvironmentId(std::string environmentId) override;
    void FetchConfigs(nlohmann::json userAttributes, nlohmann::json appAttributes) override;

    bool HasKey(std::string_view key) const override { return Value(key) != nullptr; }
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    bool GetBool(std::string_view key, bool fallback = false) const override;

    const std::string& EnvironmentId() const { return environmentId_; }

private:
    const nlohmann::json* Value(std::string_view key) const;

    MainThreadPoster poster_;
    RemoteSettingsScript script_;
    bool initialized_ = false;
    bool signedIn_ = false;
    std::string environmentId_;
    nlohmann::json current_ = nlohmann::json::object();
};

}  // namespace platform
