/*
 * Saves small pictures through the gallery into a temporary folder and checks the files and the
 * answers. The Save helper starts the call, makes sure the callback has not run yet, then steps
 * the world once to receive it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "TempDir.h"
#include "WorldTest.h"
#include "platform/gallery/Gallery.h"

namespace {

class GalleryTest : public testsupport::WorldTest {
protected:
    void SetUp() override { settings.picturesFolder = pictures.Path() / "Pictures"; }
    // Turns the two callback values into one: a path when saved, an empty string when refused, and
    // an empty optional when no answer came.
    std::optional<std::string> Save(platform::Gallery& gallery, const std::string& album, const std::string& name) {
        std::optional<std::string> path;
        gallery.SavePicture(bytes, album, name, [&](bool saved, const std::string& p) { path = saved ? p : ""; });
        EXPECT_FALSE(path);
        Step();
        return path;
    }

    testsupport::TempDir pictures;
    platform::PlatformSettings settings;
    // The zero byte in the middle would cut the data short if it were handled as a C string.
    const std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', 0, 1, 2};
};

TEST_F(GalleryTest, SavesThePictureIntoItsAlbumAndAnswersLater) {
    platform::Gallery gallery(world, settings);
    const auto path = Save(gallery, "Mossy Pip", "colouring-1.png");
    const auto expected = settings.picturesFolder / "Mossy Pip" / "colouring-1.png";
    ASSERT_EQ(path, expected.string());
    std::ifstream in(expected, std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), bytes);
    EXPECT_EQ(gallery.Calls().Last("SavePicture")->args["album"], "Mossy Pip");
}

TEST_F(GalleryTest, NamesThatWouldLeaveTheAlbumAreRefused) {
    platform::Gallery gallery(world, settings);
    const std::pair<const char*, const char*> cases[] = {
        {"..", "a.png"},   {"album", "../a.png"}, {"album", "sub/a.png"},
        {"/tmp", "a.png"}, {"album", ".hidden"},  {"album", "%2e%2e%2fa.png"},
        {"", "a.png"},     {"album", ""},         {"al\\bum", "a.png"},
    };
    for (const auto& [album, name] : cases) EXPECT_EQ(Save(gallery, album, name), "") << album << " / " << name;
    EXPECT_FALSE(std::filesystem::exists(pictures.Path() / "a.png"));
    // The fixture names this folder without creating it, so its absence shows that names are
    // checked before any directory is made.
    EXPECT_FALSE(std::filesystem::exists(settings.picturesFolder));
}

}  // namespace
