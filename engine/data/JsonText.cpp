/*
 * Puts depth limits around nlohmann-json on the way in and out. Parse measures the raw text before
 * a tree exists, and Dump measures the tree before the library recurses into it. Parse hands its
 * failures to JsonFaults, while Dump writes straight to the log.
 */
#include "JsonText.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "JsonFaults.h"
#include "engine/core/Log.h"

namespace engine {

int JsonText::TextDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside strings do not count, so {"a":"[["} is 1 deep. The escaped flag covers
        // one character, which keeps \" from ending the string.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                deepest = std::max(deepest, ++depth);
                break;
            case ']':
            case '}':
                // Held at zero so that surplus closing brackets cannot offset later opening ones:
                // ]][ still gives 1.
                depth = std::max(depth - 1, 0);
                break;
            default:
                break;
        }
    }
    return deepest;
}

int JsonText::ValueDepth(const nlohmann::json& value) {
    // Each entry pairs a node with the number of containers around it. For [[1]] the outer array
    // has 0 and gives 1, the inner has 1 and gives 2, and the number is skipped.
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 0}};
    int deepest = 0;
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, int maxDepth, std::string_view source) {
    std::optional<JsonFaults> named;
    // Lives until the function returns, so its destructor logs on either failure. Without a
    // source, faults go to the document already being read, if there is one.
    if (!source.empty()) named.emplace(source, text);
    if (const int depth = TextDepth(text); depth > maxDepth) {
        JsonFaults::Report(
            "depth", "refused: nested " + std::to_string(depth) + " deep, the limit is " + std::to_string(maxDepth));
        return std::nullopt;
    }
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        JsonFaults::Report("malformed", "malformed text (" + std::to_string(text.size()) + " bytes)");
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> JsonText::Dump(const nlohmann::json& value, int indent, int maxDepth) {
    if (const int depth = ValueDepth(value); depth > maxDepth) {
        Log::Error("[json] not written: nested " + std::to_string(depth) + " deep, the limit is " +
                   std::to_string(maxDepth));
        return std::nullopt;
    }
    // Invalid UTF-8 in a string is replaced rather than thrown, so bad input never ends the app.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
