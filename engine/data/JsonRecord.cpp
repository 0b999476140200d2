/*
 * Words the faults that the templates of JsonRecord meet and files them with JsonFaults.
 */
#include "JsonRecord.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void JsonRecord::LogNotAnObject() { JsonFaults::Report("not an object", "expected an object for a record"); }

void JsonRecord::LogOutOfRange(std::string_view name, const nlohmann::json& value) {
    // Infinities and NaN are dumped as null, which would hide what was wrong.
    const bool finite = !value.is_number_float() || std::isfinite(value.get<double>());
    // The member's name is the kind, so within one document this fault and a wrong type under the
    // same name share a line, worded by whichever came first.
    JsonFaults::Report(std::string(name), "\"" + std::string(name) + "\" is not a number the member can hold (" +
                                              (finite ? value.dump() : std::to_string(value.get<double>())) +
                                              "); its default is kept");
}

void JsonRecord::LogWrongType(std::string_view name, const nlohmann::json& value) {
    // A strict dump would throw on invalid UTF-8, so it is replaced; at most 40 bytes of the value
    // are quoted.
    JsonFaults::Report(std::string(name),
                       "\"" + std::string(name) + "\" is " + value.type_name() + " " +
                           value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 40) +
                           ", not what the member holds; its default is kept");
}

}  // namespace engine
