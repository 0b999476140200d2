/*
 * Pins down how texts are saved and loaded, and how a saved file stays in step with its digest
 * entry in PlayerPrefs. An Unreadable save writes an encoded file and stores a digest under the
 * key plus MD5; a load gives the text back only if the file matches a kept digest. The digest is
 * flushed before the new file is renamed into place, so the tests damage, lock or swap parts of
 * that sequence. They then often read through a fresh world, since the running one could answer
 * from memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "tests/foundation/FoundationTest.h"
#include "tests/foundation/PreferenceDatabaseLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/utilities/Utilities.h"

namespace {

using Type = Utilities::ESaveTypes;

class UtilitiesFileFormTest : public testsupport::FoundationTest {
public:
    // A file that cannot be opened gives an empty vector, because the stream iterator is at its
    // end from the start.
    std::vector<std::uint8_t> FileBytes(const std::string& name) {
        std::ifstream in(Utilities::SavePath() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // trunc discards the former content, so a shorter byte list leaves no old tail behind.
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(Utilities::SavePath() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // What a later launch reads: a fresh world whose store opens the same data folder from disk.
    std::optional<std::string> LoadInNextLaunch(const std::string& key) {
        engine::World next;
        // The path has to be set before the load, or the new store would not open this fixture's
        // folder.
        next.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
        return Utilities::LoadJsonData(key, Type::Unreadable);
    }
};

TEST_F(UtilitiesFileFormTest, UnreadableFormOfTheWorkedExample) {
    const std::string data = R"({"ver":3.0,"md5":"0"})";
    auto base64 = Utilities::SaveJson(data, "150804026061374", Type::Unreadable, std::nullopt, ".json");
    ASSERT_TRUE(base64);
    // The text, the file size and the digest are fixed literals. A changed encoding is therefore
    // caught here even when save and load still agree with each other, which a round trip alone
    // would miss.
    EXPECT_EQ(*base64, "AAEAAAD/////AQAAAAAAAAAGAQAAABV7InZlciI6My4wLCJtZDUiOiIwIn0L");
    EXPECT_EQ(FileBytes("150804026061374.json").size(), 84u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("150804026061374MD5"), "191232368821598");
    // Load must be given the same extension as save; without one, both use .lunabell, as the tests
    // below rely on.
    EXPECT_EQ(Utilities::LoadJsonData("150804026061374", Type::Unreadable, std::nullopt, ".json"), data);
}

TEST_F(UtilitiesFileFormTest, ReadableFormRoundTrips) {
    auto written = Utilities::SaveJson("{\"a\":1}", "plain", Type::Readable);
    EXPECT_EQ(written, "{\"a\":1}");
    EXPECT_EQ(FileBytes("plain.lunabell"), (std::vector<std::uint8_t>{'{', '"', 'a', '"', ':', '1', '}'}));
    EXPECT_EQ(Utilities::LoadJsonData("plain", Type::Readable), "{\"a\":1}");
}

TEST_F(UtilitiesFileFormTest, AnyDamageOrAMissingEntryGivesNothing) {
    ASSERT_TRUE(Utilities::SaveJson("{}", "rec", Type::Unreadable));
    auto good = FileBytes("rec.lunabell");

    auto changed = good;
    // Flips one bit in the middle and keeps the length, so only a check of the content can notice
    // it.
    changed[changed.size() / 2] ^= 0x01;
    WriteFile("rec.lunabell", changed);
    EXPECT_FALSE(Utilities::LoadJsonData("rec", Type::Unreadable));

    // Drops the last three bytes, as a write that stopped early would.
    WriteFile("rec.lunabell", {good.begin(), good.end() - 3});
    EXPECT_FALSE(Utilities::LoadJsonData("rec", Type::Unreadable));

    // The original bytes load again, so the refusals above came from the damage, and a refused
    // load did not remove the digest entry.
    WriteFile("rec.lunabell", good);
    EXPECT_TRUE(Utilities::LoadJsonData("rec", Type::Unreadable));
    engine::PlayerPrefs::DeleteKey("recMD5");  // a file copied from another device
    EXPECT_FALSE(Utilities::LoadJsonData("rec", Type::Unreadable));
    EXPECT_FALSE(Utilities::LoadJsonData("absent", Type::Unreadable));
    EXPECT_EQ(FileBytes("rec.lunabell"), good);  // loading never writes
}

TEST_F(UtilitiesFileFormTest, AFailedFlushReportsFailureAndLeavesTheFormerFileAndEntry) {
    ASSERT_TRUE(Utilities::SaveJson("{\"v\":1}", "rec", Type::Unreadable));
    const auto formerBytes = FileBytes("rec.lunabell");
    const auto formerEntry = engine::PlayerPrefs::GetString("recMD5");
    {
        // Holds the preference database for this block only, so the digest of the second save
        // cannot be flushed.
        testsupport::PreferenceDatabaseLock lock(dataDir.Path());
        ASSERT_TRUE(lock.Locked());
        EXPECT_FALSE(Utilities::SaveJson("{\"v\":2}", "rec", Type::Unreadable));
    }
    // The file may not be replaced before its digest is on disk: a new file beside the old digest
    // would be refused on load, and the former text would be gone too.
    EXPECT_EQ(FileBytes("rec.lunabell"), formerBytes);
    EXPECT_EQ(engine::PlayerPrefs::GetString("recMD5"), formerEntry);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Utilities::SavePath())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"rec.lunabell"}) << "the waiting copy is discarded";
    // A fresh world reads both file and digest from disk, which shows that the pair still matches
    // outside this run's memory.
    EXPECT_EQ(LoadInNextLaunch("rec"), "{\"v\":1}");

    ASSERT_TRUE(Utilities::SaveJson("{\"v\":3}", "rec", Type::Unreadable));  // the store is free again
    EXPECT_EQ(LoadInNextLaunch("rec"), "{\"v\":3}");
}

TEST_F(UtilitiesFileFormTest, AFileOfEitherKeptDigestLoadsUntilTheNextSaveReplacesIt) {
    // After three saves the store holds the digest of version 3 as recMD5 and that of version 2 as
    // recMD5Previous; version 1 has none left. The bytes of each version are kept so that any of
    // them can be put back.
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const char* version : {"1", "2", "3"}) {
        ASSERT_TRUE(Utilities::SaveJson(std::string("{\"v\":") + version + "}", "rec", Type::Unreadable));
        files[version] = FileBytes("rec.lunabell");
    }
    struct Case {
        const char* onDisk;  // the file a launch finds after the third save
        bool dropPrevious;   // an install from before the former digest was kept
        std::optional<std::string> loaded;
    };
    const Case cases[] = {
        {"3", false, "{\"v\":3}"},   // the save completed
        {"2", false, "{\"v\":2}"},   // stopped between the flush and the rename
        {"1", false, std::nullopt},  // two saves old
        {"3", true, "{\"v\":3}"},   {"2", true, std::nullopt},
    };
    // Case order matters: the former digest is deleted and not put back, so the cases that still
    // need it come first.
    for (const auto& c : cases) {
        WriteFile("rec.lunabell", files[c.onDisk]);
        if (c.dropPrevious) {
            engine::PlayerPrefs::DeleteKey("recMD5Previous");
            // The next world reads the store from disk, so the deletion has to be flushed to be
            // seen there.
            engine::PlayerPrefs::Save();
        }
        EXPECT_EQ(LoadInNextLaunch("rec"), c.loaded)
            << c.onDisk << (c.dropPrevious ? " without the former digest" : "");
    }
}

TEST_F(UtilitiesFileFormTest, AStoreKeptInMemoryWritesNewFilesButKeepsExistingOnes) {
    ASSERT_TRUE(Utilities::SaveJson("{\"v\":1}", "rec", Type::Unreadable));
    const auto formerBytes = FileBytes("rec.lunabell");
    {
        // A database busy when the run starts leaves that run's store in memory.
        testsupport::PreferenceDatabaseLock lock(dataDir.Path());
        ASSERT_TRUE(lock.Locked());
        // Declared after the lock, so it opens its store while the database is busy and is
        // destroyed before the lock is released.
        engine::World busyRun;
        busyRun.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
        ASSERT_FALSE(busyRun.Service<engine::PreferenceStore>().IsPersistent());
        // A digest held in memory ends with the run. Replacing rec would leave a file that the
        // digest on disk does not match, so the save is refused; new has no former content to
        // lose, so it is written and can be read within this run.
        EXPECT_FALSE(Utilities::SaveJson("{\"v\":2}", "rec", Type::Unreadable));
        EXPECT_TRUE(Utilities::SaveJson("{\"n\":1}", "new", Type::Unreadable));
        EXPECT_EQ(Utilities::LoadJsonData("new", Type::Unreadable), "{\"n\":1}");
    }
    EXPECT_EQ(FileBytes("rec.lunabell"), formerBytes);
    EXPECT_EQ(LoadInNextLaunch("rec"), "{\"v\":1}");
}

TEST_F(UtilitiesFileFormTest, UnknownSaveTypeWritesNothing) {
    // The result is present but empty, unlike the absent one of a refused or failed save.
    EXPECT_EQ(Utilities::SaveJson("{}", "odd", static_cast<Type>(7)), "");
    EXPECT_FALSE(std::filesystem::exists(Utilities::SavePath() / "odd.lunabell"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("oddMD5"));
}

TEST_F(UtilitiesFileFormTest, AKeyThatWouldLeaveTheFolderIsRefused) {
    EXPECT_FALSE(Utilities::SaveJson("{}", "../escape", Type::Readable));
    // ../ climbs one level from the save folder, so this is the place where the file would have
    // landed.
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "escape.lunabell"));
}

}  // namespace
