/*
 * Exercises FileStore on a temporary base folder: reading and writing, listing, deleting, moving,
 * and refusing names that lead out of the base. Names are given relative to that base and results
 * are checked through the store itself, or directly on disk where the base or its surroundings
 * matter.
 */
#include "engine/files/FileStore.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempDir.h"

namespace {

using engine::FileStore;

class FileStoreTest : public ::testing::Test {
protected:
    // Declared before store, which is constructed from its path.
    testsupport::TempDir dir;
    FileStore store{dir.Path()};
};

TEST_F(FileStoreTest, TextAndBytesRoundTrip) {
    // The Save folder does not exist yet, so writing has to create it. The text holds characters
    // of more than one byte.
    ASSERT_TRUE(store.WriteText("Save/LunaBell.lunabell", "ünïcode text"));
    EXPECT_EQ(store.ReadText("Save/LunaBell.lunabell"), "ünïcode text");
    // The zero bytes in the middle would cut the data short if it were handled as a C string; the
    // size of 6 shows that all of it arrived.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 7};
    ASSERT_TRUE(store.WriteBytes("raw.bin", bytes));
    EXPECT_EQ(store.ReadBytes("raw.bin"), bytes);
    EXPECT_EQ(store.FileSize("raw.bin"), 6u);
    EXPECT_FALSE(store.ReadText("missing.txt").has_value());
    EXPECT_FALSE(store.ReadBytes("missing.bin").has_value());
}

TEST_F(FileStoreTest, FoldersAreCreatedListedAndDeleted) {
    ASSERT_TRUE(store.CreateFolder("Save/Videos"));
    EXPECT_TRUE(store.IsFolder("Save/Videos"));
    store.WriteText("Save/b.json", "b");
    store.WriteText("Save/a.json", "a");
    store.WriteText("Save/Videos/c.mp4", "c");
    EXPECT_EQ(store.List("Save", false), (std::vector<std::string>{"a.json", "b.json"}));
    // Names are relative to the listed folder and sorted by byte value, so the capital V comes
    // before a. The flat listing above leaves out the Videos folder itself.
    EXPECT_EQ(store.List("Save", true), (std::vector<std::string>{"Videos/c.mp4", "a.json", "b.json"}));
    EXPECT_TRUE(store.List("nothing-here", true).empty());

    EXPECT_TRUE(store.DeleteFile("Save/a.json"));
    EXPECT_FALSE(store.Exists("Save/a.json"));
    EXPECT_TRUE(store.DeleteFile("Save/a.json")) << "deleting what is gone is fine";
    EXPECT_FALSE(store.DeleteFile("Save/Videos")) << "a folder is not a file";

    EXPECT_TRUE(store.DeleteFolder("Save"));
    EXPECT_FALSE(store.Exists("Save"));
    // An empty name stands for the base folder, so deleting it would take the whole store.
    EXPECT_FALSE(store.DeleteFolder("")) << "never the data folder itself";
    EXPECT_TRUE(std::filesystem::exists(dir.Path()));
}

TEST_F(FileStoreTest, MoveAndFreeSpace) {
    store.WriteText("tmp/x.txt", "x");
    // The kept folder is missing beforehand and has to be created by the move.
    ASSERT_TRUE(store.Move("tmp/x.txt", "kept/y.txt"));
    EXPECT_EQ(store.ReadText("kept/y.txt"), "x");
    EXPECT_FALSE(store.Exists("tmp/x.txt"));
    auto free = store.FreeSpace();
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0u);
}

TEST_F(FileStoreTest, EveryOperationRefusesNamesOutsideTheBaseWithOneLogLine) {
    // Beside the base folder and named after it, so that runs with different folders do not
    // collide. Any leftover is removed first, since the last check relies on the file being
    // absent.
    const auto outside = dir.Path().parent_path() / (dir.Path().filename().string() + "-outside.txt");
    std::filesystem::remove(outside);
    const std::string escape = "../" + outside.filename().string();
    // The same escape as above with dots and slash percent-encoded, so checking only the raw text
    // for "../" would let it through.
    const std::string encoded = "%2e%2e%2f" + outside.filename().string();
    for (const std::string& name : {escape, encoded}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(store.WriteText(name, "x")) << name;
        EXPECT_FALSE(store.ReadText(name)) << name;
        EXPECT_FALSE(store.Exists(name)) << name;
        EXPECT_FALSE(store.DeleteFile(name)) << name;
        EXPECT_FALSE(store.DeleteFolder(name)) << name;
        EXPECT_FALSE(store.CreateFolder(name)) << name;
        EXPECT_FALSE(store.Move("a", name)) << name;
        // The capture is new for each name, so seven lines mean one for each of the seven calls
        // above.
        EXPECT_EQ(log.Lines().size(), 7u) << name;
        EXPECT_TRUE(log.Contains("outside the data folder")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
}

}  // namespace
