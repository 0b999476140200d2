#pragma once

#include <chrono>
#include <string>

namespace GameData {

// Upload dates of new records: the current Unix time in seconds, as decimal text.
class UnixSeconds {
public:
    static std::string Now() {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    }
};

}  // namespace GameData
