/*
 * Moves damaged files out of the way under a free name and decides which SQLite results mean
 * damage at all. The two belong together: a file is only to be set aside when the fault lies in
 * the file, not when it is merely busy, locked or out of reach for now.
 */
#include "engine/storage/DamagedFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::DamagedFile;

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DamagedFileTest, EachSetAsideTakesTheNextFreeNameAndKeepsEarlierCopies) {
    testsupport::TempDir folder;
    const auto file = folder.Path() / "store.db";
    // SetAside moves the file away, so each turn writes a new store.db. The first copy has no
    // number and the second is \"-2\"; there is no \"-1\".
    for (int i = 0; i < 3; ++i) {
        Write(file, "copy " + std::to_string(i));
        std::error_code error;
        ASSERT_TRUE(DamagedFile::SetAside(file, false, error)) << error.message();
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Read(file.string() + ".damaged"), "copy 0");
    EXPECT_EQ(Read(file.string() + ".damaged-2"), "copy 1");
    EXPECT_EQ(Read(file.string() + ".damaged-3"), "copy 2");
}

TEST(DamagedFileTest, TheJournalMovesOnlyWhenAsked) {
    testsupport::TempDir folder;
    const auto file = folder.Path() / "store.db";
    Write(file, "db");
    Write(file.string() + "-journal", "journal");
    std::error_code error;
    // With the flag set the journal takes the new name of its database plus \"-journal\", so
    // SQLite would still find the two as a pair.
    const auto aside = DamagedFile::SetAside(file, true, error);
    ASSERT_TRUE(aside);
    EXPECT_EQ(Read(aside->string() + "-journal"), "journal");

    // The same path is now treated as a file that is no database. A journal beside it belongs to
    // something else, so with the flag unset it must stay where it is.
    Write(file, "key");
    Write(file.string() + "-journal", "not ours");
    ASSERT_TRUE(DamagedFile::SetAside(file, false, error));
    EXPECT_EQ(Read(file.string() + "-journal"), "not ours");
}

TEST(DamagedFileTest, AMissingFileGivesTheReasonAndNoName) {
    testsupport::TempDir folder;
    std::error_code error;
    EXPECT_FALSE(DamagedFile::SetAside(folder.Path() / "absent.db", true, error));
    EXPECT_TRUE(error);
}

TEST(DamagedFileTest, OnlyAnswersAboutTheFileItselfCountAsDamage) {
    testsupport::TempDir folder;
    const auto file = folder.Path() / "store.db";
    Write(file, "x");
    struct Case {
        int code;
        bool damage;
    };
    // Extended codes keep the primary code in their low byte, so SQLITE_CORRUPT_VTAB (267, low
    // byte 11) counts like SQLITE_CORRUPT, and SQLITE_IOERR_READ (266, low byte 10) like any other
    // I/O error. Codes that may pass on a later try must answer false, or a good file would be
    // moved away.
    const Case cases[] = {{SQLITE_NOTADB, true},      {SQLITE_CORRUPT, true},     {SQLITE_FORMAT, true},
                          {SQLITE_ERROR, true},       {SQLITE_BUSY, false},       {SQLITE_LOCKED, false},
                          {SQLITE_READONLY, false},   {SQLITE_NOMEM, false},      {SQLITE_CANTOPEN, false},
                          {SQLITE_IOERR_READ, false}, {SQLITE_CORRUPT_VTAB, true}};
    for (const auto& c : cases) EXPECT_EQ(DamagedFile::IsSqliteDamage(c.code, file), c.damage) << c.code;
}

TEST(DamagedFileTest, AFolderInTheFilesPlaceCountsAsDamageWhenItCannotOpen) {
    testsupport::TempDir folder;
    const auto file = folder.Path() / "store.db";
    fs::create_directory(file);
    // The same code gives both answers here: it is damage only because a folder sits at the path,
    // while a path with nothing there has nothing to set aside.
    EXPECT_TRUE(DamagedFile::IsSqliteDamage(SQLITE_CANTOPEN, file));
    EXPECT_FALSE(DamagedFile::IsSqliteDamage(SQLITE_CANTOPEN, folder.Path() / "absent.db"));
}

}  // namespace
