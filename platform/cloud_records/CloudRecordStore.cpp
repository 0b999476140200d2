/*
 * Checks a record path segment by segment in one pass, so that a store can refuse a bad path
 * before using it.
 */
#include "CloudRecordStore.h"

namespace platform {
namespace {

constexpr std::size_t kMaxPathLength = 256;

bool IsPathChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

}  // namespace

bool CloudRecordStore::IsValidPath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPathLength) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const bool last = slash == std::string_view::npos;
        // An empty segment passes only at the end: "a/" reaches it with start = 2 and is accepted,
        // while "/a" and "a//b" meet one with a slash still to come and fail.
        if (segment.empty() && !(last && start > 0)) return false;
        if (segment == "." || segment == "..") return false;
        for (char c : segment) {
            if (!IsPathChar(c)) return false;
        }
        if (last) return true;
        start = slash + 1;
    }
}

}  // namespace platform
