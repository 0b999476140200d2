/*
 * Swaps the engine's log sink for one that stores lines, and swaps the old one back at the end.
 */
#include "LogCapture.h"

#include <algorithm>

namespace testsupport {

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay where it is while installed.
    previous_ = engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { lines_.emplace_back(line); });
}

// Nested captures must end in reverse order, or an ended one's sink is reinstalled.
LogCapture::~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace testsupport
