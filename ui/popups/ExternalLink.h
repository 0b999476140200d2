#pragma once

#include <string_view>

// Opens links that come from remote catalogues. Only secure web pages (https) and the store (market) are
// handed to the platform's opener; any other scheme (http, file, intent, javascript, ...) is refused.
class ExternalLink {
public:
    static bool IsAllowed(std::string_view url);
    // False, with one log line, when the link was refused or not accepted.
    static bool Open(std::string_view url);
};
