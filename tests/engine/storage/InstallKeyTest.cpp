#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/storage/InstallKey.h"

namespace {

namespace fs = std::filesystem;
using engine::InstallKey;

class InstallKeyTest : public testing::Test {
protected:
    fs::path File() const { return dir.Path() / "preferences.key"; }
    unsigned Mode() const {
        struct stat info {};
        stat(File().c_str(), &info);
        return info.st_mode & 0777;
    }
    testsupport::TempDir dir;
};

TEST_F(InstallKeyTest, MadeOnceReadableByTheUserOnlyAndThenReadBack) {
    const auto key = InstallKey::LoadOrCreate(File());
    ASSERT_EQ(key.size(), engine::AesGcm::kKeySize);
    EXPECT_EQ(fs::file_size(File()), engine::AesGcm::kKeySize);
    EXPECT_EQ(Mode(), 0600u);
    EXPECT_EQ(InstallKey::LoadOrCreate(File()), key);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST_F(InstallKeyTest, AWidenedFileIsNarrowedBack) {
    const auto key = InstallKey::LoadOrCreate(File());
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(InstallKey::LoadOrCreate(File()), key);
    EXPECT_EQ(Mode(), 0600u);
}

TEST_F(InstallKeyTest, AKeyFileOfTheWrongSizeIsMovedAsideAndReplaced) {
    std::ofstream(File(), std::ios::binary) << "short";
    testsupport::LogCapture log;
    const auto key = InstallKey::LoadOrCreate(File());
    EXPECT_EQ(key.size(), engine::AesGcm::kKeySize);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(fs::exists(File().string() + ".damaged"));
    EXPECT_EQ(InstallKey::LoadOrCreate(File()), key);
}

}  // namespace
