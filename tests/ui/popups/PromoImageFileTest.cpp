/*
 * Checks how a thumbnail's URL becomes a file name, and how that name becomes a path below the
 * data folder. Names that could lead elsewhere give an empty result instead of a corrected name.
 */
#include "ui/popups/PromoImageFile.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "WorldTest.h"
#include "engine/app/Application.h"

namespace {

// The thumbnail URLs come from a remote catalogue: only a plain last path segment names a file.
TEST(PromoImageFileTest, TakesAPlainLastPathSegmentOnly) {
    struct Case {
        const char* url;
        const char* name;  // nullptr: no file
    };
    constexpr Case cases[] = {
        {"https://cdn.example.org/promo/kite.png", "kite.png"},
        {"https://cdn.example.org/promo/kite.png?v=2#top", "kite.png"},
        {"https://cdn.example.org/promo/kite_2-big.jpg", "kite_2-big.jpg"},
        {"https://cdn.example.org/promo/", nullptr},
        {"https://cdn.example.org/promo/..", nullptr},
        {"https://cdn.example.org/promo/.", nullptr},
        {"https://cdn.example.org/promo/%2e%2e", nullptr},
        {"https://cdn.example.org/promo/a%2fb.png", nullptr},
        {"https://cdn.example.org/promo/a b.png", nullptr},
        {"https://cdn.example.org/promo/..\\..\\x.png", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // A query and fragment are cut off, so "kite.png?v=2#top" gives "kite.png". Percent
        // escapes are refused rather than decoded, as are backslashes, spaces and the dot
        // segments.
        auto name = PromoImageFile::FileName(c.url);
        if (c.name) {
            ASSERT_TRUE(name) << c.url;
            EXPECT_EQ(*name, c.name) << c.url;
        } else {
            EXPECT_FALSE(name) << c.url;
        }
    }
}

class PromoImageFolderTest : public testsupport::WorldTest {
public:
    testsupport::TempDir dataDir;
};

TEST_F(PromoImageFolderTest, PathsStayInsideThePromoFolderOfTheDataFolder) {
    // Set before PathFor is called, since the expected path is built from this folder.
    world.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
    auto path = PromoImageFile::PathFor("https://cdn.example.org/p/kite.png");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, dataDir.Path() / "Save" / "PromoImages" / "kite.png");
}

}  // namespace
