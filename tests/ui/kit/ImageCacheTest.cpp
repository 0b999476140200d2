/*
 * Tests ImageCache against real files under a ProfileAlbums folder in the test's data directory.
 * Images are saved and read back by full path, and both directions must refuse a path that
 * resolves outside that folder. The lookup reports through its return value and two callbacks,
 * which the fixture's Get wraps, counting misses in notFound. The cache directory is static state
 * that a save fills in, so the fixture empties it before and after each test. Failed writes are
 * simulated with a file layer that stops after a chosen number of bytes.
 */
#include "ui/kit/ImageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FailingFileIo.h"
#include "LogCapture.h"
#include "engine/core/Log.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using Kestrelwood::Common::ImageCache;

class KitImageCacheTest : public testsupport::FoundationTest {
public:
    KitImageCacheTest() {
        ImageCache::_downloadDirectory.clear();
        // The log lines the tests look for include app log messages, so that log is switched on
        // here and off again afterwards.
        engine::Log::SetAppLogEnabled(true);
    }
    ~KitImageCacheTest() override {
        ImageCache::_downloadDirectory.clear();
        engine::Log::SetAppLogEnabled(false);
    }
    // Keeps the trailing slash, because the first test compares _downloadDirectory with this exact
    // string.
    std::string Folder() const { return dataDir.Path().string() + "/ProfileAlbums/"; }
    // Returns what the cache returns. Passing no found pointer checks just the hit or miss, and
    // bytes already in *found stay as they were on a miss.
    bool Get(const std::string& path, ImageCache::Bytes* found = nullptr) {
        return ImageCache::GetImageFromCache(
            path,
            [&](const ImageCache::Bytes& bytes) {
                if (found) *found = bytes;
            },
            [&] { ++notFound; });
    }

    testsupport::LogCapture log;
    int notFound = 0;
};

TEST_F(KitImageCacheTest, SavedBytesComeBackUnderTheSameName) {
    // Includes a zero and a 255, so bytes cut at a terminator or altered as text would show up in
    // the comparison.
    const ImageCache::Bytes png = {0x89, 'P', 'N', 'G', 0, 255};
    // %20 becomes a space in the file name, so the escaped and the plain spelling find the same
    // file.
    ImageCache::SaveImageInCache(Folder() + "avatar%20one.png", png);
    EXPECT_EQ(ImageCache::_downloadDirectory, Folder());
    EXPECT_TRUE(std::filesystem::exists(Folder() + "avatar one.png"));

    ImageCache::Bytes found;
    EXPECT_TRUE(Get(Folder() + "avatar%20one.png", &found));
    EXPECT_EQ(found, png);
    EXPECT_TRUE(Get(Folder() + "avatar one.png"));
    EXPECT_EQ(notFound, 0);
}

TEST_F(KitImageCacheTest, AMissingImageIsReportedOnce) {
    EXPECT_FALSE(Get(Folder() + "nothing.png"));  // before any save in this run
    EXPECT_EQ(notFound, 1);
    EXPECT_TRUE(log.Contains("Image not exist in cache : " + Folder() + "nothing.png"));
    // Both callbacks may be null; a miss then shows in the return value alone.
    EXPECT_TRUE(ImageCache::GetImageFromCache(Folder() + "nothing.png", nullptr, nullptr) == false);
}

TEST_F(KitImageCacheTest, PathsOutsideTheCacheAreNeitherWrittenNorRead) {
    // A sibling folder whose name starts like the cache's: a plain prefix test would take it as inside.
    const std::filesystem::path sibling = dataDir.Path() / "ProfileAlbumsOld";
    std::filesystem::create_directories(sibling);
    std::ofstream(dataDir.Path() / "profile.json") << "{\"keep\":true}";
    std::ofstream(sibling / "profile.json") << "{\"keep\":true}";
    // Each entry fails for its own reason: a file beside the folder, climbs out of it with "..",
    // the sibling folder, the cache folder itself, a relative name and an empty one. In
    // "sub/../../profile.json" the first ".." cancels sub and the second leaves ProfileAlbums,
    // ending at the profile.json one level up.
    const std::string outside[] = {
        dataDir.Path().string() + "/profile.json",
        Folder() + "../profile.json",
        Folder() + "./../profile.json",
        Folder() + "sub/../../profile.json",
        Folder() + "../ProfileAlbumsOld/profile.json",
        sibling.string() + "/profile.json",
        Folder(),
        "relative.png",
        "",
    };
    for (const std::string& path : outside) {
        ImageCache::SaveImageInCache(path, {1, 2, 3});
        EXPECT_FALSE(Get(path)) << path;
    }
    // The refused saves carried the bytes 1, 2, 3, so the original text proves that neither file
    // was overwritten.
    for (const auto& file : {dataDir.Path() / "profile.json", sibling / "profile.json"}) {
        std::ifstream in(file);
        std::string kept;
        std::getline(in, kept);
        EXPECT_EQ(kept, "{\"keep\":true}") << file;
    }
    EXPECT_TRUE(log.Contains("Directory not found : "));
}

TEST_F(KitImageCacheTest, AnEscapeOtherThanASpaceIsALiteralNameInsideTheCache) {
    std::ofstream(dataDir.Path() / "profile.json") << "{\"keep\":true}";
    // Decoded, %2e%2e would be ".." and the path would reach the profile.json above the cache.
    // Left literal, it names a folder inside.
    const std::string path = Folder() + "%2e%2e/profile.json";
    // Its folder does not exist yet and only the cache folder itself is made.
    ImageCache::SaveImageInCache(path, {1, 2, 3});
    EXPECT_TRUE(log.Contains("Directory not found : "));
    EXPECT_FALSE(Get(path));

    std::filesystem::create_directories(Folder() + "%2e%2e");
    ImageCache::SaveImageInCache(path, {1, 2, 3});
    ImageCache::Bytes found;
    EXPECT_TRUE(Get(path, &found));
    EXPECT_EQ(found, (ImageCache::Bytes{1, 2, 3}));
    EXPECT_TRUE(std::filesystem::is_regular_file(Folder() + "%2e%2e/profile.json"));
    std::ifstream in(dataDir.Path() / "profile.json");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "{\"keep\":true}");
}

TEST_F(KitImageCacheTest, AFailedWriteKeepsThePreviousImageAndLeavesNoPartialFile) {
    const ImageCache::Bytes old = {1, 2, 3, 4};
    // Longer than both failure points, so a limit of 10 stops the write partway through its 64
    // bytes and a limit of 0 before the first.
    const ImageCache::Bytes larger(64, 7);
    ImageCache::SaveImageInCache(Folder() + "avatar.png", old);
    ImageCache::Bytes found;
    ASSERT_TRUE(Get(Folder() + "avatar.png", &found));
    ASSERT_EQ(found, old);

    struct Case {
        const char* name;
        std::size_t bytesBeforeFailure;
        const ImageCache::Bytes* kept;  // what the cache serves afterwards; none for a new name
    };
    const Case cases[] = {{"avatar.png", 10, &old}, {"avatar.png", 0, &old}, {"fresh.png", 10, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(c.bytesBeforeFailure));
        log.Clear();
        // Reset for each case, so the check below counts the misses of this case alone.
        notFound = 0;
        testsupport::FailingFileIo fullDisk(c.bytesBeforeFailure);
        ImageCache::SaveImageInCache(Folder() + c.name, larger, fullDisk);
        EXPECT_TRUE(log.Contains("Directory not found : " + Folder()));
        EXPECT_TRUE(log.Contains("disk full"));
        // Emptied first, because a miss does not touch it and the previous case's bytes would
        // remain.
        found.clear();
        EXPECT_EQ(Get(Folder() + c.name, &found), c.kept != nullptr);
        EXPECT_EQ(found, c.kept ? *c.kept : ImageCache::Bytes{});
        EXPECT_EQ(notFound, c.kept ? 0 : 1);
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"avatar.png"}) << "no temporary file is left behind";
}

}  // namespace
