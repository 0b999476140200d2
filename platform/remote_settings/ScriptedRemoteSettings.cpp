/*
 * Plays a script in place of a remote service: calls are recorded, and the asynchronous ones are
 * answered from tasks on the poster. Initialize has to succeed before SignInAnonymously can, while
 * FetchConfigs checks neither. An answered fetch replaces current_ as a whole, without merging,
 * and the typed reads look only there.
 */
#include "ScriptedRemoteSettings.h"

#include <array>
#include <utility>

#include "engine/core/World.h"
#include "engine/data/EnumTable.h"
#include "engine/data/JsonRecord.h"

namespace platform {
namespace {

constexpr std::array<engine::EnumTable<ConfigOrigin>::Entry, 3> kOriginNames{{
    {ConfigOrigin::Default, "default"},
    {ConfigOrigin::Cached, "cached"},
    {ConfigOrigin::Remote, "remote"},
}};
constexpr engine::EnumTable<ConfigOrigin> kOrigins{kOriginNames};

}  // namespace

ScriptedRemoteSettings::ScriptedRemoteSettings(engine::World& world, RemoteSettingsScript script)
    : poster_(world), script_(std::move(script)) {
    calls_.SetClock(&world.GetClock());
}

void ScriptedRemoteSettings::Initialize(Done done) {
    calls_.Record("Initialize");
    const std::string error = script_.initializeError;
    // A scripted error leaves initialized_ as it was, and done hears the outcome after the flag is
    // set.
    poster_.Post([this, error, done = std::move(done)] {
        if (error.empty()) initialized_ = true;
        if (done) done(ServiceResult{error.empty(), error});
    });
}

void ScriptedRemoteSettings::SignInAnonymously(Done done) {
    calls_.Record("SignInAnonymously");
    // initialized_ is checked when the task runs, so a sign-in requested right after Initialize
    // succeeds if the tasks run in the order posted. The script's own error takes precedence over
    // the missing initialisation.
    poster_.Post([this, done = std::move(done)] {
        std::string error = script_.signInError;
        if (error.empty() && !initialized_) error = "the cloud services are not initialised";
        if (error.empty()) signedIn_ = true;
        if (done) done(ServiceResult{error.empty(), error});
    });
}

void ScriptedRemoteSettings::SetEnvironmentId(std::string environmentId) {
    // Recorded first, because the move below takes the text out of the argument.
    calls_.Record("SetEnvironmentId", {{"environment_id", environmentId}});
    environmentId_ = std::move(environmentId);
}

void ScriptedRemoteSettings::FetchConfigs(nlohmann::json userAttributes, nlohmann::json appAttributes) {
    calls_.Record("FetchConfigs",
                  {{"user_attributes", std::move(userAttributes)}, {"app_attributes", std::move(appAttributes)}});
    // The call is on record, but FetchCompleted stays silent and current_ keeps its values.
    if (!script_.answers) return;
    // A name outside the table counts as Default, and the script's values are then not used.
    const ConfigOrigin origin = kOrigins.FromName(script_.origin).value_or(ConfigOrigin::Default);
    poster_.PostAfter(script_.delaySeconds, [this, origin] {
        // Set before the event is raised, so a handler already reads the new values.
        current_ = origin == ConfigOrigin::Default ? nlohmann::json::object() : script_.values;
        FetchCompleted.Invoke(ConfigResponse{origin});
    });
}

// The pointer leads into current_ and must not be kept past the next answered fetch, which
// replaces the object.
const nlohmann::json* ScriptedRemoteSettings::Value(std::string_view key) const {
    auto it = current_.find(key);
    return it == current_.end() ? nullptr : &*it;
}

std::string ScriptedRemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Value(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

// Whole numbers pass too: a stored 45 reads as 45.0f.
float ScriptedRemoteSettings::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Value(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

// Only a number stored as an integer is taken: 45 is read, while 45.0 gives the fallback, as does
// an integer for which Integral returns nothing.
int ScriptedRemoteSettings::GetInt(std::string_view key, int fallback) const {
    const auto* value = Value(key);
    const auto number = value && value->is_number_integer() ? engine::JsonRecord::Integral<int>(*value) : std::nullopt;
    return number.value_or(fallback);
}

// A stored 1 or "true" is not a boolean and gives the fallback.
bool ScriptedRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    const auto* value = Value(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

}  // namespace platform
