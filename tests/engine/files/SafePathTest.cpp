/*
 * Checks that SafePath::Join puts a relative name below a base folder and gives nothing for a name
 * that could leave it. A table lists accepted and refused names against one absolute base;
 * separate tests fix the exact path for empty names and for bases that mean the working folder.
 */
#include "engine/files/SafePath.h"

#include <gtest/gtest.h>

namespace {

using engine::SafePath;

struct NameCase {
    const char* name;
    bool safe;
};

class SafeNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeNames, AreAcceptedOrRefused) {
    const auto& c = GetParam();
    const auto joined = SafePath::Join("/data/app", c.name);
    EXPECT_EQ(joined.has_value(), c.safe) << '"' << c.name << '"';
    if (joined) {
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // result begins with the base.
        EXPECT_EQ(joined->string().rfind("/data/app", 0), 0u) << joined->string();
    }
}

// Two dots are refused only as a whole path component: "a..b" passes, yet "a/b/.." fails although
// it would stay inside. An encoded separator is refused even in a harmless name such as "a%2fb".
// Decoding must be repeated, since "%252e" first becomes "%2e" and then a dot. A percent sign that
// hides none of this, as in "100%.txt", is allowed.
INSTANTIATE_TEST_SUITE_P(Names, SafeNames,
                         ::testing::Values(NameCase{"state.dat", true}, NameCase{"Save/Data/main.json", true},
                                           NameCase{"./a/./b", true}, NameCase{"", true},
                                           NameCase{"a..b/c...json", true}, NameCase{"name%20with%20blanks.mp4", true},
                                           NameCase{"100%.txt", true},
                                           // leaving the base
                                           NameCase{"../secret", false}, NameCase{"a/../../secret", false},
                                           NameCase{"a/b/..", false}, NameCase{"..", false},
                                           NameCase{"/etc/passwd", false}, NameCase{"a\\..\\b", false},
                                           // percent-encoded escapes, in either letter case and encoded twice
                                           NameCase{"%2e%2e%2fsecret", false}, NameCase{"%2E%2E/secret", false},
                                           NameCase{"a%2f..%2fb", false}, NameCase{"%252e%252e%252fsecret", false},
                                           NameCase{"%2fetc%2fpasswd", false}, NameCase{"a%2fb", false},
                                           NameCase{"a%5c..%5cb", false}, NameCase{"bad%00name", false}));

TEST(SafePathTest, EmptyNameIsTheBaseItself) {
    // The trailing slash must go: std::filesystem treats "/data/app/" and "/data/app" as different
    // paths.
    EXPECT_EQ(SafePath::Join("/data/app/", ""), std::filesystem::path("/data/app"));
    EXPECT_EQ(SafePath::Join("/data/app", "x/y.json"), std::filesystem::path("/data/app/x/y.json"));
}

// A data folder given as "." (`--data-dir .`) or as a path that comes back to it takes names like any other.
TEST(SafePathTest, TheWorkingFolderIsABaseLikeAnyOther) {
    // All three bases normalise to ".", so results carry no "./" in front. A plain prefix
    // comparison with the base would wrongly refuse these names, because "Save/Data/x.json" does
    // not begin with ".".
    for (const char* base : {".", "./", "a/.."}) {
        SCOPED_TRACE(base);
        EXPECT_EQ(SafePath::Join(base, "InGameAnalytics.json"), std::filesystem::path("InGameAnalytics.json"));
        EXPECT_EQ(SafePath::Join(base, "Save/Data/x.json"), std::filesystem::path("Save/Data/x.json"));
        EXPECT_EQ(SafePath::Join(base, ""), std::filesystem::path("."));
        EXPECT_FALSE(SafePath::Join(base, "../x"));
    }
}

}  // namespace
