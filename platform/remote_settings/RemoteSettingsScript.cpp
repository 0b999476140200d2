/*
 * Turns a JSON object into a script, starting from the struct's defaults and reading the known
 * fields over them; anything but an object is refused.
 */
#include "RemoteSettingsScript.h"

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace platform {

std::optional<RemoteSettingsScript> RemoteSettingsScript::FromJson(const nlohmann::json& object) {
    if (!object.is_object()) {
        engine::Log::Error("[remote settings] the script is not a JSON object");
        return std::nullopt;
    }
    RemoteSettingsScript script;
    const engine::JsonRecord json(object);
    json.Read("origin", script.origin);
    json.Read("delay_s", script.delaySeconds);
    json.Read("answers", script.answers);
    json.Read("initialize_error", script.initializeError);
    json.Read("sign_in_error", script.signInError);
    // With values missing or of another type the default empty object stays, so later lookups by
    // key find nothing.
    if (const auto* values = json.Member("values"); values && values->is_object()) script.values = *values;
    return script;
}

}  // namespace platform
