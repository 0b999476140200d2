/*
 * Builds a small resource tree on disk, points MERROWIN_RESOURCES at it and checks lookup, folder
 * listing and folder deletion through FileUtils. Asset paths are relative to that root and carry
 * no extension. One image lies beside the root, so that paths climbing out with .. can be shown to
 * find nothing.
 */
#include "foundation/utilities/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        // The final 1 overwrites a value that the environment may already hold.
        setenv("MERROWIN_RESOURCES", Root().c_str(), 1);
        fs::create_directories(Root() / "Promo" / "More");
        WritePng(Root() / "Promo" / "B.png");
        WritePng(Root() / "Promo" / "More" / "A.png");
        WritePng(outside.Path() / "Secret.png");
        std::ofstream(Root() / "Promo" / "Notes.json") << "{}";
    }
    // The variable belongs to the whole process, so it is removed to keep later tests from
    // inheriting this root.
    void TearDown() override { unsetenv("MERROWIN_RESOURCES"); }

    fs::path Root() const { return outside.Path() / "res"; }
    static void WritePng(const fs::path& file) {
        auto texture = engine::Texture::Create(2, 2);
        ASSERT_TRUE(engine::ImageCodec::SavePng(*texture, file));
    }

    testsupport::TempDir outside;
};

TEST_F(FileUtilsTest, APathWithoutAResourceOfTheTypeGivesNothing) {
    EXPECT_TRUE(FileUtils::GetAsset<engine::Sprite>("Promo/B"));
    // In turn: no such file, a file that is not an image, a folder, a real image outside the root,
    // and an empty path.
    for (const char* path : {"Promo/Missing", "Promo/Notes", "Promo", "../Secret", ""})
        EXPECT_FALSE(FileUtils::GetAsset<engine::Sprite>(path)) << path;
}

TEST_F(FileUtilsTest, AllAssetsOfAFolderComeWithItsSubfoldersInPathOrder) {
    const auto sprites = FileUtils::GetAllAssets<engine::Sprite>("Promo");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->Name(), "B");
    // By name alone A would lead; B comes first because Promo/B sorts before Promo/More/A.
    EXPECT_EQ(sprites[1]->Name(), "A");
    EXPECT_TRUE(FileUtils::GetAllAssets<engine::Sprite>("Nowhere").empty());
    EXPECT_TRUE(FileUtils::GetAllAssets<engine::Sprite>("..").empty());
}

TEST_F(FileUtilsTest, DeleteFolderRemovesItAllOrSaysItIsNotThere) {
    testsupport::LogCapture log;
    engine::Log::SetAppLogEnabled(true);
    FileUtils::DeleteFolder((Root() / "Promo").string());
    EXPECT_FALSE(fs::exists(Root() / "Promo"));
    EXPECT_TRUE(fs::exists(Root()));
    FileUtils::DeleteFolder((Root() / "Promo").string());
    EXPECT_TRUE(log.Contains("Folder Not Found: " + (Root() / "Promo").string()));
    engine::Log::SetAppLogEnabled(false);
}

}  // namespace
