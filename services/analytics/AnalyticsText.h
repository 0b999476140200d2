#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Brelmor::Analytics {

// Letter-case folding for event names, parameters and values (ASCII: the catalogue's names are ASCII).
class AnalyticsText {
public:
    static std::string Lower(std::string_view text) {
        std::string lowered(text);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lowered;
    }
};

}  // namespace Brelmor::Analytics
