#pragma once

// JsonFaults gathers what is wrong in one JSON document while it is read (malformed text, a member of the
// wrong type, a number a member cannot hold) and writes one log line per kind of fault, naming the document:
// the same member wrong in every item of a list is one line, not one per item. A document already reported
// (the same name and text) is not reported again, so a catalogue read on every visit logs its faults once a
// run. Without a document being read, each fault is logged on its own line at once, as before.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunReset.h"

namespace engine {

class JsonFaults {
public:
    // The current document until destroyed; documents read inside it report into it.
    JsonFaults(std::string_view source, std::string_view text);
    ~JsonFaults();
    JsonFaults(const JsonFaults&) = delete;
    JsonFaults& operator=(const JsonFaults&) = delete;

    // `fault` without the "[json] " prefix; faults of the same `kind` (a member's name) share one line.
    static void Report(const std::string& kind, const std::string& fault);
    static std::string_view CurrentSource();

private:
    std::string source_;
    std::size_t key_;
    struct Kind {
        std::string kind;
        std::string first;
        int count = 0;
    };
    std::vector<Kind> kinds_;
    JsonFaults* previous_;
};

}  // namespace engine
