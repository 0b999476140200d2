#include "FileUrl.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "SafePath.h"

namespace engine {

bool FileUrl::IsFileUrl(std::string_view url) {
    return url.size() >= kScheme.size() && std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

std::optional<std::filesystem::path> FileUrl::ToPath(std::string_view url) {
    if (!IsFileUrl(url)) return std::nullopt;
    std::string_view rest = url.substr(kScheme.size());
    constexpr std::string_view kLocalHost = "localhost";
    if (rest.starts_with(kLocalHost)) rest.remove_prefix(kLocalHost.size());
    // A file has no query or fragment; an encoded "?" or "#" in a name arrives as %3F or %23.
    rest = rest.substr(0, rest.find_first_of("?#"));
    return std::filesystem::path(SafePath::PercentDecode(rest));
}

}  // namespace engine
