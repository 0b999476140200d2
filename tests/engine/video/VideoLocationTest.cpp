/*
 * Checks which video locations are accepted for a given cache folder, and in what form they are
 * handed on. The fixture builds a real folder tree with a file inside, a file outside and a link
 * between them, because the outcome depends on what is on disk and not just on the text. Rejection
 * shows as an empty optional.
 */
#include "engine/video/VideoLocation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"

namespace {

using engine::VideoLocation;

class VideoLocationTest : public ::testing::Test {
protected:
    VideoLocationTest() {
        // The folders must exist first, as an output stream does not create them.
        std::filesystem::create_directories(cache);
        std::ofstream(cache / "a.mp4") << "x";
        std::ofstream(dir.Path() / "outside.mp4") << "x";
        // Lies inside the folder by name but leads to the file outside it.
        std::filesystem::create_symlink(dir.Path() / "outside.mp4", cache / "link.mp4");
    }

    // Must stay above `cache`, whose initializer reads it.
    testsupport::TempDir dir;
    std::filesystem::path cache = dir.Path() / "Save" / "Video";
};

TEST_F(VideoLocationTest, OnlyWebAddressesAndFilesInsideTheFolderPass) {
    const std::string inside = (cache / "a.mp4").string();
    struct Case {
        std::string location;
        bool passes;
    };
    // A `..` is no fault in itself: `Video/../Video/a.mp4` ends up inside and passes, while
    // climbing two levels reaches `outside.mp4` and fails. The scheme's case does not matter. A
    // missing file, and the folder itself, are refused although both paths lie within it.
    const Case cases[] = {
        {"http://127.0.0.1:8080/videos/a.mp4", true},
        {"HTTPS://example.org/a.mp4?x=1", true},
        {inside, true},
        {"file://" + inside, true},
        {(cache / ".." / "Video" / "a.mp4").string(), true},
        {"http://", false},
        {"http://host/a b.mp4", false},
        {"ftp://host/a.mp4", false},
        {"av://lavfi:testsrc", false},
        {"edl://" + inside, false},
        {"ytdl://abc", false},
        {"memory://abc", false},
        {"a.mp4", false},
        {"../Video/a.mp4", false},
        {"--script=/tmp/x.lua", false},
        {(dir.Path() / "outside.mp4").string(), false},
        {(cache / ".." / ".." / "outside.mp4").string(), false},
        {(cache / "link.mp4").string(), false},
        {(cache / "missing.mp4").string(), false},
        {cache.string(), false},
        {inside + "\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VideoLocation::Vet(c.location, cache).has_value(), c.passes) << c.location;
    }
}

TEST_F(VideoLocationTest, AFileIsHandedOnResolvedAndARelativeFolderAcceptsNothing) {
    EXPECT_EQ(VideoLocation::Vet("file://" + (cache / "." / "a.mp4").string(), cache),
              std::filesystem::weakly_canonical(cache / "a.mp4").string());
    // Refused although the absolute path ends in just these folders.
    EXPECT_FALSE(VideoLocation::Vet((cache / "a.mp4").string(), "Save/Video"));
    EXPECT_FALSE(VideoLocation::IsInside((cache / "a.mp4").string(), "Save/Video"));
}

}  // namespace
