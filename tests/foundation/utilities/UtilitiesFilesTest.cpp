/*
 * Checks the directory digest and the emptying of a folder on real files in a temporary directory.
 * The digest is a single MD5 over file paths and contents in sorted order, so the order in which
 * files were made has no effect. Given a missing folder, both helpers report failure and log a
 * line.
 */
#include "foundation/utilities/Utilities.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/data/Digest.h"

namespace {

namespace fs = std::filesystem;

// Parent folders are made first because ofstream does not create them; binary mode writes the
// bytes unchanged.
void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class UtilitiesFilesTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
};

TEST_F(UtilitiesFilesTest, DirectoryDigestFeedsSortedPathsThenContents) {
    const fs::path root = dir.Path() / "tree";
    // Made out of order, one nested.
    Write(root / "b.txt", "bee");
    // The explicit length 2 keeps the leading zero byte, at which a plain C string would already
    // end.
    Write(root / "sub" / "c.bin", std::string("\0\1", 2));
    Write(root / "a.txt", "ay");
    // Adds nothing to the expected input below, so an empty folder must leave the digest as it is.
    fs::create_directories(root / "empty");

    // Full paths go into the digest, not paths relative to root, so the same tree in another place
    // has another digest.
    const std::string expected =
        engine::Digest::Hex(engine::Digest::Md5((root / "a.txt").string() + "ay" + (root / "b.txt").string() + "bee" +
                                                (root / "sub" / "c.bin").string() + std::string("\0\1", 2)));
    EXPECT_EQ(Utilities::CreateDirectoryMd5(root), expected);

    // Same path and same length with one letter changed, so only the content can make the
    // difference.
    Write(root / "b.txt", "bea");
    EXPECT_NE(Utilities::CreateDirectoryMd5(root), expected);
}

TEST_F(UtilitiesFilesTest, DirectoryDigestOfAnEmptyFolderAndOfAMissingOne) {
    fs::create_directories(dir.Path() / "none");
    // An existing folder without files still has a digest; only a missing one gives no result.
    EXPECT_EQ(Utilities::CreateDirectoryMd5(dir.Path() / "none"), "d41d8cd98f00b204e9800998ecf8427e");
    testsupport::LogCapture log;
    EXPECT_FALSE(Utilities::CreateDirectoryMd5(dir.Path() / "missing"));
    EXPECT_TRUE(log.Contains("CreateDirectoryMd5"));
}

TEST_F(UtilitiesFilesTest, EmptyKeepsTheFolderAndWhatLinksPointAt) {
    const fs::path folder = dir.Path() / "cache";
    const fs::path outside = dir.Path() / "keep.txt";
    Write(folder / "one.txt", "1");
    Write(folder / "sub" / "deep" / "two.txt", "2");
    Write(outside, "precious");
    // Emptying has to remove the link itself and not follow it; the file it points at is checked
    // below.
    fs::create_symlink(outside, folder / "link");
    EXPECT_TRUE(Utilities::Empty(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(fs::exists(outside));

    testsupport::LogCapture log;
    EXPECT_FALSE(Utilities::Empty(dir.Path() / "missing"));
    EXPECT_TRUE(log.Contains("Empty"));
}

}  // namespace
