/*
 * Drives AtomicFile against a real temporary folder and looks at what is left on disk after
 * success, failure and abandonment. The rule under test is that the target holds either its old
 * content or the complete new one, and that no temporary file stays behind. FailingFileIo supplies
 * write errors at a chosen byte, and LogCapture counts what is reported.
 */
#include "engine/files/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "FailingFileIo.h"
#include "LogCapture.h"
#include "TempDir.h"

namespace {

using engine::AtomicFile;

class AtomicFileTest : public ::testing::Test {
protected:
    std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> FolderContents() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename());
        // Directory iteration has no defined order, so the names are sorted to make comparisons
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before target, whose initialiser reads its path.
    testsupport::TempDir dir;
    std::filesystem::path target = dir.Path() / "state.dat";
};

TEST_F(AtomicFileTest, WriteReplacesTheFileAndLeavesNothingElse) {
    ASSERT_TRUE(AtomicFile::Write(target, std::string_view("first")));
    ASSERT_TRUE(AtomicFile::Write(target, std::string_view("second, longer")));
    EXPECT_EQ(Read(target), "second, longer");
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"state.dat"});
}

TEST_F(AtomicFileTest, DiskFullPartWayKeepsTheOldFileWholeAndSaysDiskFull) {
    ASSERT_TRUE(AtomicFile::Write(target, std::string_view("the old record")));
    // The write of 5000 bytes below gets 1000 through and then fails, so a partly filled temporary
    // file really exists when the error comes.
    testsupport::FailingFileIo io(/*bytesBeforeFailure=*/1000);
    testsupport::LogCapture log;
    const std::string big(5000, 'n');
    EXPECT_FALSE(AtomicFile::Write(target, std::string_view(big), io));
    EXPECT_EQ(io.Written(), 1000u) << "the failure must come part-way";
    EXPECT_EQ(Read(target), "the old record");
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"state.dat"}) << "the temporary file must go";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("disk full"), std::string::npos) << log.Lines()[0];
}

TEST_F(AtomicFileTest, OtherWriteErrorsAreNamedAndAbandonedWritesLeaveNoTrace) {
    // With no bytes allowed, the very first Append fails, and with an error other than a full
    // disk.
    testsupport::FailingFileIo io(0, EIO);
    AtomicFile failing(target, io);
    ASSERT_TRUE(failing.Open());
    EXPECT_FALSE(failing.Append("x", 1));
    EXPECT_NE(failing.ErrorText().find("write failed"), std::string::npos) << failing.ErrorText();
    // A failed Append spoils the whole write: Commit must refuse rather than put an incomplete
    // file in place.
    EXPECT_FALSE(failing.Commit());

    {
        AtomicFile abandoned(target);
        ASSERT_TRUE(abandoned.Open());
        ASSERT_TRUE(abandoned.Append("half", 4));
    }
    // Covers both writers. The abandoned one was discarded when its scope ended without a Commit;
    // the failing one is still alive here, so its temporary file must have gone before its
    // destructor runs.
    EXPECT_TRUE(FolderContents().empty());
}

TEST_F(AtomicFileTest, CreatesMissingFoldersAndFailsCleanlyWhereItCannotWrite) {
    const auto nested = dir.Path() / "Save" / "Data" / "a.json";
    EXPECT_TRUE(AtomicFile::Write(nested, std::string_view("{}")));
    EXPECT_EQ(Read(nested), "{}");

    testsupport::LogCapture log;
    // The unnamed stream closes at the end of the statement, so a regular file stands where the
    // next write needs a folder.
    std::ofstream(dir.Path() / "plain") << "a file, not a folder";
    EXPECT_FALSE(AtomicFile::Write(dir.Path() / "plain" / "x.json", std::string_view("{}")));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
