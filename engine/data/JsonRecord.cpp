#include "JsonRecord.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void JsonRecord::LogNotAnObject() { Log::Error("[json] expected an object for a record"); }

void JsonRecord::LogOutOfRange(std::string_view name, const nlohmann::json& value) {
    // Infinities and NaN are dumped as null, which would hide what was wrong.
    const bool finite = !value.is_number_float() || std::isfinite(value.get<double>());
    Log::Error("[json] \"" + std::string(name) + "\" is not a number the member can hold (" +
               (finite ? value.dump() : std::to_string(value.get<double>())) + "); its default is kept");
}

}  // namespace engine
