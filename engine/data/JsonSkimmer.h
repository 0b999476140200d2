#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds the members of a JSON object in place, without building values: a large file (the 25 MB emoji
// set) is skimmed in milliseconds, and only the few values read are parsed, with nlohmann-json. Nested
// values are skipped by their brackets and strings, not checked further; text that is not an object,
// is cut short or is nested deeper than the limit gives nullopt.
class JsonSkimmer {
public:
    static constexpr int kMaxDepth = 64;

    struct Member {
        std::string key;
        std::string_view value;  // the value's own JSON text, a view into the text skimmed
    };

    static std::optional<std::vector<Member>> Members(std::string_view object);
    // The value of a member's text as a string or a number; nullopt when it is not one.
    static std::optional<std::string> String(std::string_view value);
    static std::optional<double> Number(std::string_view value);
};

}  // namespace engine
