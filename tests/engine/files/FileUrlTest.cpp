/*
 * Runs FileUrl::ToPath over a table of URLs, each paired with the path it names or with null where
 * no path may come back. The table covers the scheme and host, percent decoding, and the cutting
 * of query and fragment.
 */
#include "engine/files/FileUrl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::FileUrl;

struct UrlCase {
    const char* url;
    const char* path;  // nullptr: not a file URL
};

class FileUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(FileUrls, NameTheirPath) {
    const auto& c = GetParam();
    const auto path = FileUrl::ToPath(c.url);
    if (!c.path) {
        EXPECT_FALSE(path.has_value()) << c.url;
        return;
    }
    // Stops here on an empty result, because the next line dereferences it.
    ASSERT_TRUE(path.has_value()) << c.url;
    EXPECT_EQ(path->string(), c.path) << c.url;
}

// Query and fragment are cut before decoding: "x.json?v=2#top" loses its tail, while "a%3Fb%23c"
// keeps the decoded ? and # as part of the name. Decoding happens once, so "100%25" gives "100%".
// The scheme matches in either letter case, and localhost counts as no host.
INSTANTIATE_TEST_SUITE_P(
    Urls, FileUrls,
    ::testing::Values(UrlCase{"file:///srv/content", "/srv/content"},
                      UrlCase{"file:///My%20Projects/content", "/My Projects/content"},
                      UrlCase{"FILE:///a%2Fb", "/a/b"}, UrlCase{"file://localhost/srv/x", "/srv/x"},
                      // a percent sign not followed by two hex digits is a character of the name
                      UrlCase{"file:///tmp/100%/content", "/tmp/100%/content"},
                      UrlCase{"file:///tmp/a%zzb", "/tmp/a%zzb"}, UrlCase{"file:///tmp/end%", "/tmp/end%"},
                      UrlCase{"file:///tmp/end%4", "/tmp/end%4"}, UrlCase{"file:///tmp/100%25", "/tmp/100%"},
                      UrlCase{"file:///tmp/x.json?v=2#top", "/tmp/x.json"},
                      UrlCase{"file:///tmp/a%3Fb%23c", "/tmp/a?b#c"}, UrlCase{"http://host/file", nullptr},
                      UrlCase{"/plain/path", nullptr}, UrlCase{"file:/", nullptr}));

}  // namespace
