#pragma once

// Data module: JSON (nlohmann-json) with a nesting limit, records read onto their defaults, enum tables,
// and OpenSSL digests and Base64.
// Not here: AES (engine/storage), reflection of arbitrary types. Reads no switches.
//
// Deeply nested JSON would overflow the stack in the library's recursive copy, dump and destruction, so the
// depth is checked on the text before parsing and on a value before dumping.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    static constexpr int kDefaultMaxDepth = 64;

    // The parsed value, or empty (with one log line) when the text is malformed or nested too deep. The line
    // names `source` (the file or resource the text came from) when it is given, once per source and text.
    static std::optional<nlohmann::json> Parse(std::string_view text, int maxDepth = kDefaultMaxDepth,
                                               std::string_view source = {});
    // Compact text for indent < 0; empty (with one log line) when the value is nested too deep.
    static std::optional<std::string> Dump(const nlohmann::json& value, int indent = -1,
                                           int maxDepth = kDefaultMaxDepth);

    // Depth of arrays and objects: a scalar is 0, [] is 1, [[1]] is 2. Neither recurses.
    static int TextDepth(std::string_view text);
    static int ValueDepth(const nlohmann::json& value);
};

}  // namespace engine
