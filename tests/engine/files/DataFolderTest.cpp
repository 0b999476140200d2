/*
 * Checks what DataFolder::Prepare does to a folder before it is used: it creates the folder if
 * needed, removes temporary files that dead writers left behind, and takes access away from
 * everyone but the user. The tests build real files, set their times and modes by hand, run
 * Prepare and then inspect the disk, the report and the log. Removal depends on three things
 * together, namely the name, the age and whether a writer still holds the file, so the cases vary
 * each of them.
 */
#include "engine/files/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/files/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::DataFolder;

// Uses lstat so that a symbolic link would report its own mode and not its target's. The mask
// drops the file type bits and keeps the permission bits, so results compare directly with values
// such as 0600.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class DataFolderTest : public ::testing::Test {
protected:
    fs::path Make(const fs::path& relative, std::string_view text = "x") {
        const auto path = data / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }
    // Sets the write time back from now. Call it after the last write to the file, as writing
    // would make the file fresh again.
    static void Age(const fs::path& path, std::chrono::seconds age) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testsupport::TempDir dir;
    // One level below the temporary folder, so tests can place files beside it that Prepare must
    // not touch. The fixture does not create it.
    fs::path data = dir.Path() / "data";
};

TEST_F(DataFolderTest, OnlyStaleTemporariesOfAtomicWritesAreRemoved) {
    using namespace std::chrono_literals;
    const auto old = 2min;
    struct Case {
        const char* name;
        bool stale;  // a minute old and no writer holds it
        bool removed;
    };
    // A name counts as a temporary only if it has something before ".tmp-" and exactly six letters
    // or digits after it at the very end. The refused names each break one part: too short, text
    // after the suffix, nothing in front, an underscore among the six, no dash.
    const Case cases[] = {
        {"Save/LunaBell.lunabell.tmp-AbC123", true, true},
        {"platform/notifications.json.tmp-x9Y8z7", true, true},
        {"preferences.db.tmp-000000", true, true},
        {"fresh.json.tmp-Qw3rTy", false, false},  // may be a writer that has not locked it yet
        {"notes.tmp-abc", true, false},
        {"other.tmp-ABCDEF.json", true, false},
        {".tmp-ABCDEF", true, false},
        {"a.tmp-AB_DEF", true, false},
        {"a.tmpXABCDEF", true, false},
        {"LunaBell.lunabell", true, false},
    };
    for (const Case& c : cases) {
        const auto path = Make(c.name);
        if (c.stale) Age(path, old);
    }
    // A folder and a link with the pattern's name are not temporaries of ours.
    fs::create_directories(data / "cache.tmp-ZZZZZZ");
    // Aged like the files, so that only its being a folder can save it.
    Age(data / "cache.tmp-ZZZZZZ", old);
    const auto outside = dir.Path() / "outside.json.tmp-LLLLLL";
    std::ofstream(outside) << "not in the data folder";
    Age(outside, old);
    fs::create_symlink(outside, data / "link.json.tmp-LLLLLL");

    // A write in progress, here or in another process, holds its temporary file however old it looks.
    AtomicFile live(data / "live.json");
    ASSERT_TRUE(live.Open());
    ASSERT_TRUE(live.Append("{}", 2));
    // The suffix of the temporary name is not known in advance, so the file is found by its
    // prefix.
    fs::path liveTemporary;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().starts_with("live.json.tmp-")) liveTemporary = entry.path();
    }
    ASSERT_FALSE(liveTemporary.empty());
    // With name and age both matching, only the writer's hold on the file can keep it from being
    // removed.
    Age(liveTemporary, old);

    testsupport::LogCapture log;
    const auto report = DataFolder::Prepare(data);
    EXPECT_TRUE(report.ready);
    // The first three cases in the table; the removals share a single log line.
    EXPECT_EQ(report.removed, 3u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("removed 3 temporary files"), std::string::npos) << log.Lines()[0];
    for (const Case& c : cases) EXPECT_EQ(fs::exists(data / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(data / "cache.tmp-ZZZZZZ"));
    EXPECT_TRUE(fs::is_symlink(data / "link.json.tmp-LLLLLL"));
    EXPECT_EQ(Read(outside), "not in the data folder");
    EXPECT_TRUE(fs::exists(liveTemporary));
    // The writer can still finish after the clean-up: its content reaches the target and the
    // temporary name disappears.
    EXPECT_TRUE(live.Commit());
    EXPECT_EQ(Read(data / "live.json"), "{}");
    EXPECT_FALSE(fs::exists(liveTemporary));
}

TEST_F(DataFolderTest, AKilledWritersTemporaryIsRemovedOnceStale) {
    // A child process that dies mid-write, as a kill leaves it: the lock goes with the process.
    const auto target = data / "Save" / "LunaBell.lunabell";
    fs::create_directories(target.parent_path());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child has a copy of the whole test, so it must end in _exit on both paths. Returning
    // would run the rest of the test and the fixture's destructors a second time.
    if (child == 0) {
        AtomicFile file(target);
        if (file.Open() && file.Append("half a rec", 10)) ::_exit(0);  // no destructor: nothing is discarded
        ::_exit(1);
    }
    int status = 0;
    // Waiting comes before any look at the folder: only once the child is gone is its lock surely
    // released.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit status 0 means that Open and Append both succeeded, so a half-written file is there to
    // be found.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    fs::path left;
    for (const auto& entry : fs::directory_iterator(target.parent_path())) left = entry.path();
    ASSERT_TRUE(AtomicFile::IsTemporaryName(left.filename().native())) << left;

    EXPECT_EQ(DataFolder::Prepare(data).removed, 0u) << "too fresh to tell from a writer that just began";
    // Exactly the limit at this moment, so at least the limit when Prepare looks: a file that has
    // just reached it is removed.
    Age(left, std::chrono::seconds(AtomicFile::kStaleAfterSeconds));
    EXPECT_EQ(DataFolder::Prepare(data).removed, 1u);
    EXPECT_TRUE(fs::is_empty(target.parent_path()));
}

TEST_F(DataFolderTest, TheFolderAndEverythingInItBecomeTheUsersAlone) {
    const auto database = Make("preferences.db");
    const auto events = Make("platform/analytics.jsonl");
    const auto tool = Make("tools/run.sh");
    // Modes are set explicitly because those of newly created files depend on the process's umask.
    fs::permissions(data, fs::perms(0755));
    fs::permissions(data / "platform", fs::perms(0775));
    fs::permissions(database, fs::perms(0644));
    fs::permissions(events, fs::perms(0666));
    fs::permissions(tool, fs::perms(0755));
    const auto outside = dir.Path() / "shared.txt";
    std::ofstream(outside) << "someone else's";
    fs::permissions(outside, fs::perms(0644));
    fs::create_symlink(outside, data / "shared-link");

    ASSERT_TRUE(DataFolder::Prepare(data).ready);
    EXPECT_EQ(Mode(data), 0700u);
    EXPECT_EQ(Mode(data / "platform"), 0700u);
    EXPECT_EQ(Mode(data / "tools"), 0700u);
    // Group and other bits are cleared and the owner's are kept: 0644 and 0666 become 0600, while
    // 0755 becomes 0700.
    EXPECT_EQ(Mode(database), 0600u);
    EXPECT_EQ(Mode(events), 0600u);
    EXPECT_EQ(Mode(tool), 0700u) << "the user's own bits stay";
    EXPECT_EQ(Mode(outside), 0644u) << "a link is not followed";

    const auto fresh = dir.Path() / "new" / "nested" / "data";
    ASSERT_TRUE(DataFolder::Prepare(fresh).ready);
    EXPECT_EQ(Mode(fresh), 0700u);
    // Missing parents that Prepare has to create are closed to others as well, not just the last
    // folder.
    EXPECT_EQ(Mode(fresh.parent_path()), 0700u);
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsReportedOnce) {
    // A regular file takes the place of a parent folder, so creating the folder below it must
    // fail.
    Make("plain");
    testsupport::LogCapture log;
    EXPECT_FALSE(DataFolder::Prepare(data / "plain" / "data").ready);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
