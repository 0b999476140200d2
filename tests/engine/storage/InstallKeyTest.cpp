/*
 * Checks the file that holds the installation's encryption key: it is made once, kept private to
 * the user, and read back the same afterwards. A file of the wrong size is set aside and replaced,
 * whereas a file that cannot be read is left alone and yields an empty key. That difference
 * matters because values sealed with the old key are lost for good once a new key takes its place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/storage/InstallKey.h"

namespace {

namespace fs = std::filesystem;
using engine::InstallKey;

class InstallKeyTest : public testing::Test {
protected:
    fs::path File() const { return dir.Path() / "preferences.key"; }
    // The mask drops the file type and special bits and keeps the nine permission bits. `info`
    // starts zeroed, so a failed stat gives 0 and cannot pass for 0600.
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
    // The second call must read the file: a key made anew would be random and so differ.
    EXPECT_EQ(InstallKey::LoadOrCreate(File()), key);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST_F(InstallKeyTest, AWidenedFileIsNarrowedBack) {
    const auto key = InstallKey::LoadOrCreate(File());
    // This replaces the whole mode with 0444, which also takes away the owner's right to write.
    // Getting back to 0600 therefore means both removing and adding bits.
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
    // Reading again shows that the replacement was really written, not only handed back to the
    // caller.
    EXPECT_EQ(InstallKey::LoadOrCreate(File()), key);
}

TEST_F(InstallKeyTest, ASecondShortKeyFileKeepsTheFirstSetAside) {
    for (const char* content : {"short 1", "short 2"}) {
        // In the second turn this cuts down the good key file that the first turn left behind, so
        // the name \".damaged\" is already taken when the file is set aside.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << content;
        testsupport::LogCapture log;
        EXPECT_EQ(InstallKey::LoadOrCreate(File()).size(), engine::AesGcm::kKeySize);
    }
    auto text = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(text(File().string() + ".damaged"), "short 1");
    EXPECT_EQ(text(File().string() + ".damaged-2"), "short 2");
}

// Ways a good key file can be out of reach for a while; `restore` puts it back as it was.
struct Unreachable {
    const char* name;
    bool needsNonRoot;  // root reads files whatever their permissions
    // Plain function pointers, so the lambdas given for them cannot capture and get all they need
    // from the path.
    void (*hide)(const fs::path& file);
    void (*restore)(const fs::path& file);
};

// InstallKeyTest is a plain fixture shared with the TEST_F tests, so the parameter is mixed in
// here instead of in the base.
class UnreadableKeyFile : public InstallKeyTest, public testing::WithParamInterface<Unreachable> {};

TEST_P(UnreadableKeyFile, IsLeftAloneAndGivesNoKeyUntilReadableAgain) {
    if (GetParam().needsNonRoot && geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const auto key = InstallKey::LoadOrCreate(File());
    ASSERT_EQ(key.size(), engine::AesGcm::kKeySize);
    GetParam().hide(File());
    {
        testsupport::LogCapture log;
        // An empty key tells the caller that there is none for now. The checks after this block
        // make sure that the file was neither moved nor replaced.
        EXPECT_TRUE(InstallKey::LoadOrCreate(File()).empty()) << "never a new key over the old one";
        EXPECT_TRUE(log.Contains("cannot be read"));
    }
    EXPECT_FALSE(fs::exists(File().string() + ".damaged"));
    GetParam().restore(File());
    EXPECT_EQ(InstallKey::LoadOrCreate(File()), key);
}

INSTANTIATE_TEST_SUITE_P(, UnreadableKeyFile,
                         testing::Values(Unreachable{"FolderInItsPlace", false,
                                                     [](const fs::path& file) {
                                                         // The real key waits under another name while a
                                                         // folder takes its path. Reading a folder fails for
                                                         // root too, so this case runs for every user.
                                                         fs::rename(file, file.string() + ".away");
                                                         fs::create_directory(file);
                                                     },
                                                     [](const fs::path& file) {
                                                         // Removing works only while the folder is empty;
                                                         // anything written into it meanwhile would make this
                                                         // throw and fail the test.
                                                         fs::remove(file);
                                                         fs::rename(file.string() + ".away", file);
                                                     }},
                                         Unreachable{
                                             "NoReadPermission", true,
                                             [](const fs::path& file) { fs::permissions(file, fs::perms::none); },
                                             [](const fs::path& file) {
                                                 fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
                                             }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
