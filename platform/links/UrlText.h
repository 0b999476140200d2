#pragma once

#include <string>
#include <string_view>

namespace platform {

// The small URL texts the link and mail stand-ins need.
class UrlText {
public:
    // The scheme in lower case ("https"), or empty when the text has none.
    static std::string Scheme(std::string_view url);
    // True for an http or https link with a host and no spaces or control characters, so the desktop's
    // opener can take it as one argument and read nothing else into it.
    static bool IsWebLink(std::string_view url);
    // Every byte but the unreserved ones (letters, digits, - . _ ~) as %XX.
    static std::string PercentEncode(std::string_view text);
};

}  // namespace platform
