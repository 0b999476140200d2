/*
 * Holds the faults of one document in memory and logs them when its reading scope ends. The static
 * Report finds the innermost live object through current; the constructor and destructor stack
 * those objects, so they must be destroyed in reverse order of creation.
 */
#include "JsonFaults.h"

#include <functional>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {

JsonFaults* current = nullptr;
std::unordered_set<std::size_t> reported;
const RunReset reset([] { reported.clear(); });

}  // namespace

JsonFaults::JsonFaults(std::string_view source, std::string_view text)
    : source_(source),
      key_(std::hash<std::string_view>{}(source) ^ (std::hash<std::string_view>{}(text)*31)),
      previous_(current) {
    current = this;
}

JsonFaults::~JsonFaults() {
    current = previous_;
    // The empty test comes first, so a document without faults is not entered in the set.
    if (kinds_.empty() || !reported.insert(key_).second) return;
    const std::string prefix = "[json] " + (source_.empty() ? std::string() : source_ + ": ");
    for (const Kind& each : kinds_) {
        std::string line = prefix + each.first;
        // Three faults of one kind give the first one's text and "(and 2 more like it)".
        if (each.count > 1) line += " (and " + std::to_string(each.count - 1) + " more like it)";
        Log::Error(line);
    }
}

void JsonFaults::Report(const std::string& kind, const std::string& fault) {
    if (!current) {
        Log::Error("[json] " + fault);
        return;
    }
    for (Kind& each : current->kinds_) {
        if (each.kind == kind) {
            ++each.count;
            return;
        }
    }
    current->kinds_.push_back({kind, fault, 1});
}

// The view points into the current object's own string and ends with that object.
std::string_view JsonFaults::CurrentSource() {
    return current ? std::string_view(current->source_) : std::string_view();
}

}  // namespace engine
