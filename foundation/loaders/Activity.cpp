/*
 * Converts an activity's weights to and from JSON. Both directions walk the one table of keys and
 * member pointers, so a weight added there is read and written alike.
 */
#include "foundation/loaders/Activity.h"

#include <array>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace {

constexpr std::array<std::pair<const char*, std::int32_t Activity::*>, 8> kFields = {{
    {"m", &Activity::m},
    {"o", &Activity::o},
    {"e", &Activity::e},
    {"l", &Activity::l},
    {"a", &Activity::a},
    {"i", &Activity::i},
    {"c", &Activity::c},
    {"s", &Activity::s},
}};

// Unsigned values are compared as 64-bit unsigned, so a huge one cannot wrap to a negative and
// pass. 2147483648 is refused by the first branch; -1 is held as signed and passes the second.
std::int32_t ReadInt32(const nlohmann::json& value, const char* key) {
    // A fraction, a text or a number beyond 32 bits would be silently cut by a plain get<int>.
    const bool fits = value.is_number_integer() &&
                      (value.is_number_unsigned()
                           ? value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max())
                           : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                 value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
    if (!fits) {
        throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" is no 32-bit integer", &value);
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

}  // namespace

// Only keys that are present are written, so the others keep what the activity held before. A
// throw partway leaves the earlier keys already stored.
void from_json(const nlohmann::json& json, Activity& activity) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "an activity is no object", &json);
    for (const auto& [key, member] : kFields) {
        if (auto found = json.find(key); found != json.end()) activity.*member = ReadInt32(*found, key);
    }
}

void to_json(nlohmann::json& json, const Activity& activity) {
    json = nlohmann::json::object();
    for (const auto& [key, member] : kFields) json[key] = activity.*member;
}
