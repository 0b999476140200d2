#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// What a scripted remote settings service answers. As a file (remote_config.json):
//   {"origin":"remote","delay_s":0.3,"values":{"AD_BUFFER_PERIOD":45},"initialize_error":"","sign_in_error":"",
//    "answers":true}
struct RemoteSettingsScript {
    std::string origin = "remote";  // remote, cached or default
    double delaySeconds = 0.0;      // before a fetch is answered
    bool answers = true;            // false: a fetch is never answered
    nlohmann::json values = nlohmann::json::object();
    std::string initializeError;  // non-empty: initialising fails with it
    std::string signInError;      // non-empty: signing in fails with it

    // Empty (with a log line) when the object holds no usable script.
    static std::optional<RemoteSettingsScript> FromJson(const nlohmann::json& object);
};

}  // namespace platform
