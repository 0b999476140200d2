/*
 * Checks how saved JSON looks on disk and when it can be read back. Saving in the unreadable form
 * writes a file and also a preference entry named after the key, and loading needs both to agree;
 * the readable form is the plain text. The tests therefore look at raw file bytes and preferences
 * as well as at return values. The base fixture supplies the temporary data folder and preference
 * store that both rely on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "FoundationTest.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/Utilities.h"

namespace {

using Type = Utilities::ESaveTypes;

class UtilitiesFileFormTest : public testsupport::FoundationTest {
public:
    // A file that cannot be opened gives an empty vector, not an error, because the iterator is at
    // its end from the start.
    std::vector<std::uint8_t> FileBytes(const std::string& name) {
        std::ifstream in(Utilities::SavePath() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // Truncating matters when a shorter form replaces a longer one, or the old tail would
        // remain.
        std::ofstream out(Utilities::SavePath() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(UtilitiesFileFormTest, UnreadableFormOfTheWorkedExample) {
    const std::string data = R"({"ver":3.0,"md5":"0"})";
    auto base64 = Utilities::SaveJson(data, "150804026061374", Type::Unreadable, std::nullopt, ".json");
    ASSERT_TRUE(base64);
    EXPECT_EQ(*base64, "AAEAAAD/////AQAAAAAAAAAGAQAAABV7InZlciI6My4wLCJtZDUiOiIwIn0L");
    // The file holds more than the returned text, which has 60 characters.
    EXPECT_EQ(FileBytes("150804026061374.json").size(), 84u);
    // The entry's name is the key plus `MD5`, without the file extension.
    EXPECT_EQ(engine::PlayerPrefs::GetString("150804026061374MD5"), "191232368821598");
    EXPECT_EQ(Utilities::LoadJsonData("150804026061374", Type::Unreadable, std::nullopt, ".json"), data);
}

TEST_F(UtilitiesFileFormTest, ReadableFormRoundTrips) {
    auto written = Utilities::SaveJson("{\"a\":1}", "plain", Type::Readable);
    EXPECT_EQ(written, "{\"a\":1}");
    // Seven characters give seven bytes, with no header or terminator. The name also shows the
    // default extension.
    EXPECT_EQ(FileBytes("plain.lunabell"), (std::vector<std::uint8_t>{'{', '"', 'a', '"', ':', '1', '}'}));
    EXPECT_EQ(Utilities::LoadJsonData("plain", Type::Readable), "{\"a\":1}");
}

TEST_F(UtilitiesFileFormTest, AnyDamageOrAMissingEntryGivesNothing) {
    ASSERT_TRUE(Utilities::SaveJson("{}", "rec", Type::Unreadable));
    auto good = FileBytes("rec.lunabell");

    auto changed = good;
    // Flips a single bit and keeps the length, so a size check alone would not notice.
    changed[changed.size() / 2] ^= 0x01;
    WriteFile("rec.lunabell", changed);
    EXPECT_FALSE(Utilities::LoadJsonData("rec", Type::Unreadable));

    WriteFile("rec.lunabell", {good.begin(), good.end() - 3});
    EXPECT_FALSE(Utilities::LoadJsonData("rec", Type::Unreadable));

    // Loading must work again here, so that the next failure can only come from the deleted entry.
    WriteFile("rec.lunabell", good);
    EXPECT_TRUE(Utilities::LoadJsonData("rec", Type::Unreadable));
    engine::PlayerPrefs::DeleteKey("recMD5");  // a file copied from another device
    EXPECT_FALSE(Utilities::LoadJsonData("rec", Type::Unreadable));
    EXPECT_FALSE(Utilities::LoadJsonData("absent", Type::Unreadable));
    EXPECT_EQ(FileBytes("rec.lunabell"), good);  // loading never writes
}

TEST_F(UtilitiesFileFormTest, UnknownSaveTypeWritesNothing) {
    // An unknown type still yields a value, unlike the refused key below, which yields an empty
    // optional. A caller that only tests for a value cannot tell that nothing was saved.
    EXPECT_EQ(Utilities::SaveJson("{}", "odd", static_cast<Type>(7)), "");
    EXPECT_FALSE(std::filesystem::exists(Utilities::SavePath() / "odd.lunabell"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("oddMD5"));
}

TEST_F(UtilitiesFileFormTest, AKeyThatWouldLeaveTheFolderIsRefused) {
    // Joined to the save folder, this key would name a file one level above it.
    EXPECT_FALSE(Utilities::SaveJson("{}", "../escape", Type::Readable));
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "escape.lunabell"));
}

}  // namespace
