#include "ui/kit/ImageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "engine/core/Log.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using Kestrelwood::Common::ImageCache;

class KitImageCacheTest : public testsupport::FoundationTest {
public:
    KitImageCacheTest() {
        ImageCache::_downloadDirectory.clear();
        engine::Log::SetAppLogEnabled(true);
    }
    ~KitImageCacheTest() override {
        ImageCache::_downloadDirectory.clear();
        engine::Log::SetAppLogEnabled(false);
    }
    std::string Folder() const { return dataDir.Path().string() + "/ProfileAlbums/"; }
    bool Get(const std::string& path, ImageCache::Bytes* found = nullptr) {
        return ImageCache::GetImageFromCache(
            path, [&](const ImageCache::Bytes& bytes) { if (found) *found = bytes; }, [&] { ++notFound; });
    }

    testsupport::LogCapture log;
    int notFound = 0;
};

TEST_F(KitImageCacheTest, SavedBytesComeBackUnderTheSameName) {
    const ImageCache::Bytes png = {0x89, 'P', 'N', 'G', 0, 255};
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
    EXPECT_TRUE(ImageCache::GetImageFromCache(Folder() + "nothing.png", nullptr, nullptr) == false);
}

TEST_F(KitImageCacheTest, PathsOutsideTheCacheAreNeitherWrittenNorRead) {
    std::ofstream(dataDir.Path() / "profile.json") << "{\"keep\":true}";
    const std::string outside[] = {
        dataDir.Path().string() + "/profile.json",
        Folder() + "../profile.json",
        Folder() + "%2e%2e/profile.json",
        Folder(),
        "relative.png",
        "",
    };
    for (const std::string& path : outside) {
        ImageCache::SaveImageInCache(path, {1, 2, 3});
        EXPECT_FALSE(Get(path)) << path;
    }
    std::ifstream in(dataDir.Path() / "profile.json");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "{\"keep\":true}");
    EXPECT_TRUE(log.Contains("Directory not found : "));
}

}  // namespace
