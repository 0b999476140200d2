#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "FoundationTest.h"
#include "foundation/cache/FileManager.h"
#include "foundation/catalogues/ColoringBookCollection.h"
#include "foundation/catalogues/ResourcePath.h"
#include "foundation/catalogues/VideoCollection.h"
#include "foundation/state/LocalDataManager.h"

namespace {

class CatalogueReadingTest : public testsupport::FoundationTest {
protected:
    void SetUp() override { setenv("MERROWIN_RESOURCES", resources.Path().c_str(), 1); }
    void TearDown() override { unsetenv("MERROWIN_RESOURCES"); }
    testsupport::TempDir resources;
};

TEST_F(CatalogueReadingTest, BuiltInCataloguesComeFromTheResourceFolder) {
    std::filesystem::create_directories(resources.Path() / "_BundledAssets/Colouring");
    std::ofstream(resources.Path() / "_BundledAssets/Colouring/ColoringBook.json")
        << R"({"ColoringBookPages": [{"ColoringPageUrl": "Colouring/Pages/whale"}, {"Other": 1}]})";
    const auto book =
        LocalDataManager::Instance()->GetLocalConfig<GameData::ColoringBookCollection>(EConfigFileName::ColoringBook);
    ASSERT_TRUE(book);
    ASSERT_EQ(book->ColoringBookPages.size(), 2u);
    EXPECT_EQ(book->ColoringBookPages[0].ColoringPageUrl, "Colouring/Pages/whale");
    EXPECT_EQ(book->ColoringBookPages[1].ColoringPageUrl, "");

    EXPECT_FALSE(LocalDataManager::LocalConfigText(EConfigFileName::PrecutPuzzle)) << "absent resource";
    EXPECT_FALSE(ResourcePath::TextResource("../outside"));
    EXPECT_FALSE(ResourcePath::TextResource("/etc/passwd"));
}

TEST_F(CatalogueReadingTest, DownloadedCataloguesComeFromTheCacheByTheirConfiguredUrl) {
    auto* manager = LocalDataManager::Instance();
    EXPECT_FALSE(manager->GetConfig<GameData::VideoCollection>(EConfigFileName::Video))
        << "a new configuration holds a placeholder, which names no cached file";

    const std::string url = "https://cdn.test/catalogues/Videos.json";
    manager->SaveData().MainConfigData.VideoDataUrl = url;
    const auto path = FileManager::GetFilePath(url);
    ASSERT_TRUE(Utilities::SaveJson(R"({"Rhymes": [{"GroupName": "Nursery"}]})", path.stem().string(),
                                    FileManager::DataSaveType, path.parent_path(), ".json"));
    const auto videos = manager->GetConfig<GameData::VideoCollection>(EConfigFileName::Video);
    ASSERT_TRUE(videos);
    EXPECT_EQ(videos->Rhymes.at(0).GroupName, "Nursery");

    std::ofstream(path, std::ios::trunc) << "damaged";
    EXPECT_FALSE(manager->GetConfig<GameData::VideoCollection>(EConfigFileName::Video)) << "fails its check";
    EXPECT_FALSE(manager->ConfigText(EConfigFileName::ColoringBook)) << "built-in names have no URL";
}

}  // namespace
