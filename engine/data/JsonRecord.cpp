#include "JsonRecord.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void JsonRecord::LogNotAnObject() { Log::Error("[json] expected an object for a record"); }

void JsonRecord::LogNotIntegral(std::string_view name, const nlohmann::json& number) {
    Log::Error("[json] " + std::string(name) + ": " + number.dump() + " is no whole number in the member's range; kept as it was");
}

void JsonRecord::LogOutOfRange(std::string_view name, const nlohmann::json& number) {
    Log::Error("[json] " + std::string(name) + ": " + number.dump() + " is beyond the member's range; kept as it was");
}

}  // namespace engine
