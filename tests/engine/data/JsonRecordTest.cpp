#include "engine/data/JsonRecord.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "LogCapture.h"

namespace {

using engine::EnumTable;
using engine::JsonRecord;

enum class Channel { Music = 0, Sound = 1, Voice = 4 };
constexpr EnumTable<Channel>::Entry kChannelEntries[] = {{Channel::Music, "Music"}, {Channel::Sound, "Sound"}, {Channel::Voice, "Voice"}};
constexpr EnumTable<Channel> kChannels{kChannelEntries};

struct Volume {
    float level = 0.8f;
    void ReadJson(const JsonRecord& json) { json.Read("level", level); }
};

struct Settings {
    int session = 1;
    std::string language = "English";
    bool muted = false;
    Channel channel = Channel::Sound;
    std::vector<std::string> favourites{"default"};
    Volume volume;

    void ReadJson(const JsonRecord& json) {
        json.Read("session", session);
        json.Read("language", language);
        json.Read("muted", muted);
        json.ReadEnum("channel", channel, kChannels);
        json.ReadList("favourites", favourites);
        json.ReadRecord("volume", volume);
    }
};

TEST(JsonRecordTest, MissingMembersKeepTheNewRecordsValues) {
    auto settings = JsonRecord::Load<Settings>(R"({"session": 5, "unknown": [1,2,3]})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->session, 5);
    EXPECT_EQ(settings->language, "English");
    EXPECT_EQ(settings->channel, Channel::Sound);
    EXPECT_FLOAT_EQ(settings->volume.level, 0.8f);
}

TEST(JsonRecordTest, WrongTypesKeepTheDefaultAndListItemsAreAppended) {
    auto settings = JsonRecord::Load<Settings>(
        R"({"session": "five", "muted": 1, "language": null, "favourites": ["a", 3, "b"], "volume": {"level": 0.25}})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->session, 1);
    EXPECT_FALSE(settings->muted);
    EXPECT_EQ(settings->language, "English");
    EXPECT_EQ(settings->favourites, (std::vector<std::string>{"default", "a", "b"}));
    EXPECT_FLOAT_EQ(settings->volume.level, 0.25f);
}

// Integral members take only whole numbers their type holds; anything else keeps the value, with a line.
TEST(JsonRecordTest, IntegralMembersTakeOnlyWholeNumbersInRange) {
    struct Case {
        const char* number;
        int expected;
    };
    const Case cases[] = {
        {"1e300", 1}, {"-1e300", 1}, {"2147483648", 1}, {"-2147483649", 1}, {"1.5", 1},
        {"18446744073709551615", 1}, {"2147483647", 2147483647}, {"-2147483648", -2147483648}, {"3.0", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        testsupport::LogCapture log;
        auto settings = JsonRecord::Load<Settings>(std::string(R"({"session": )") + c.number + "}");
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->session, c.expected);
        EXPECT_EQ(log.Contains("session"), c.expected == 1);
    }
    // Text cannot hold an infinity, but a value built in code can.
    Settings infinite;
    EXPECT_FALSE(JsonRecord(nlohmann::json{{"session", std::numeric_limits<double>::infinity()}}).Read("session", infinite.session));
    EXPECT_EQ(infinite.session, 1);
    struct Counts {
        std::vector<int> counts;
        void ReadJson(const JsonRecord& json) { json.ReadList("counts", counts); }
    };
    const auto counts = JsonRecord::Load<Counts>(R"({"counts": [1, 1e300, 2.5, -4, 4294967296, "5"]})");
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->counts, (std::vector<int>{1, -4}));
}

// A number beyond a float member's range would be an infinity, which the record cannot write back.
TEST(JsonRecordTest, FloatMembersKeepTheirValueForNumbersBeyondTheirRange) {
    for (const char* number : {"1e39", "-1e39", "1e300"}) {
        SCOPED_TRACE(number);
        testsupport::LogCapture log;
        auto volume = JsonRecord::Load<Volume>(std::string(R"({"level": )") + number + "}");
        ASSERT_TRUE(volume);
        EXPECT_FLOAT_EQ(volume->level, 0.8f);
        EXPECT_TRUE(log.Contains("level"));
    }
    EXPECT_FLOAT_EQ(JsonRecord::Load<Volume>(R"({"level": 3e38})")->level, 3e38f);
    EXPECT_FLOAT_EQ(JsonRecord::Load<Volume>(R"({"level": 1e-50})")->level, 0.0f);
}

struct EnumCase {
    const char* json;
    Channel expected;
};

class EnumMembers : public ::testing::TestWithParam<EnumCase> {};

TEST_P(EnumMembers, ReadByNameOrNumber) {
    auto settings = JsonRecord::Load<Settings>(GetParam().json);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->channel, GetParam().expected) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(
    Channels, EnumMembers,
    ::testing::Values(EnumCase{R"({"channel": "Voice"})", Channel::Voice}, EnumCase{R"({"channel": 4})", Channel::Voice},
                      EnumCase{R"({"channel": "4"})", Channel::Voice}, EnumCase{R"({"channel": 0})", Channel::Music},
                      // unknown names and numbers keep the default
                      EnumCase{R"({"channel": "voice"})", Channel::Sound}, EnumCase{R"({"channel": 3})", Channel::Sound},
                      EnumCase{R"({"channel": 1.5})", Channel::Sound}, EnumCase{R"({"channel": "4x"})", Channel::Sound}));

TEST(JsonRecordTest, MalformedDeepOrNonObjectTextGivesNoRecordAndOneLogLine) {
    for (const std::string& text : {std::string(R"({"session": )"), std::string(100, '[') + std::string(100, ']'),
                                   std::string("[1, 2]")}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(JsonRecord::Load<Settings>(text).has_value()) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
    }
}

TEST(EnumTableTest, NamesAndLookups) {
    EXPECT_EQ(kChannels.Name(Channel::Voice), "Voice");
    EXPECT_EQ(kChannels.FromName("Music"), Channel::Music);
    EXPECT_FALSE(kChannels.FromText("").has_value());
    EXPECT_EQ(kChannels.FromText("1"), Channel::Sound);
}

}  // namespace
