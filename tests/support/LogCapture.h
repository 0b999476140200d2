#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// Collects every line the engine logs while it lives; the previous sink comes back when it dies.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view part) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    engine::Log::Sink previous_;
};

}  // namespace testsupport
