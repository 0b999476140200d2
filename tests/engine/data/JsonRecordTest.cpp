/*
 * Checks how JsonRecord fills a record that starts out with its defaults. Load parses the text and
 * the record's ReadJson asks for its members by name; a member that is absent or does not fit
 * leaves the default in place. Text that is malformed or holds no object yields no record at all.
 * LogCapture lets the tests count the lines logged for refused values, and faults of a document
 * already reported stay silent on a second load.
 */
#include "engine/data/JsonRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LogCapture.h"

namespace {

using engine::EnumTable;
using engine::JsonRecord;

// The numbers leave a gap at 2 and 3, so a number can lie between two entries and still belong to
// none.
enum class Channel { Music = 0, Sound = 1, Voice = 4 };
constexpr EnumTable<Channel>::Entry kChannelEntries[] = {
    {Channel::Music, "Music"}, {Channel::Sound, "Sound"}, {Channel::Voice, "Voice"}};
constexpr EnumTable<Channel> kChannels{kChannelEntries};

struct Volume {
    float level = 0.8f;
    void ReadJson(const JsonRecord& json) { json.Read("level", level); }
};

// The tests recognise a refused value by these defaults, so changing one means changing the
// expectations too. In particular, a session of 1 stands for "not taken".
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
        // Volume has its own ReadJson, so the same type serves as a nested member here and as a
        // whole document in the float tests.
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
    // No conversion between types takes place: the text "five" is no number, the number 1 is no
    // bool, and null is no string.
    EXPECT_EQ(settings->session, 1);
    EXPECT_FALSE(settings->muted);
    EXPECT_EQ(settings->language, "English");
    // A list does not replace what the member holds: "default" stays in front, "a" and "b" follow,
    // and the 3 between them is dropped without losing the rest.
    EXPECT_EQ(settings->favourites, (std::vector<std::string>{"default", "a", "b"}));
    EXPECT_FLOAT_EQ(settings->volume.level, 0.25f);
}

// Integral members take only whole numbers their type holds; anything else keeps the value, with a line.
TEST(JsonRecordTest, IntegralMembersReadFromTextAndListsTakeOnlyWhatTheirTypeHolds) {
    struct Case {
        // Kept as text so the parser sees the number exactly as written, including those no int
        // could hold, such as 2147483648.
        const char* number;
        int expected;
    };
    const Case cases[] = {
        {"1e300", 1},
        {"-1e300", 1},
        {"2147483648", 1},
        {"-2147483649", 1},
        {"1.5", 1},
        {"18446744073709551615", 1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648},
        {"3.0", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        testsupport::LogCapture log;
        auto settings = JsonRecord::Load<Settings>(std::string(R"({"session": )") + c.number + "}");
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->session, c.expected);
        // An expected 1 means the value was refused, and only then may a line name the member. A
        // case that takes a real 1 would therefore fail here.
        EXPECT_EQ(log.Contains("session"), c.expected == 1);
    }
    // Text cannot hold an infinity, but a value built in code can.
    Settings infinite;
    // Read also answers whether it took the value; here it must say no and leave session at 1.
    EXPECT_FALSE(JsonRecord(nlohmann::json{{"session", std::numeric_limits<double>::infinity()}})
                     .Read("session", infinite.session));
    EXPECT_EQ(infinite.session, 1);
    struct Counts {
        std::vector<int> counts;
        void ReadJson(const JsonRecord& json) { json.ReadList("counts", counts); }
    };
    const auto counts = JsonRecord::Load<Counts>(R"({"counts": [1, 1e300, 2.5, -4, 4294967296, "5"]})");
    ASSERT_TRUE(counts);
    // 1e300 and 4294967296 are too large, 2.5 is not whole and "5" is text, which leaves 1 and -4
    // in their order.
    EXPECT_EQ(counts->counts, (std::vector<int>{1, -4}));
}

// A number beyond a float member's range would be an infinity, which the record cannot write back.
TEST(JsonRecordTest, FloatMembersKeepTheirValueForNumbersBeyondTheirRange) {
    // All three are ordinary doubles, but the largest float is about 3.4e38, so narrowing would
    // overflow.
    for (const char* number : {"1e39", "-1e39", "1e300"}) {
        SCOPED_TRACE(number);
        testsupport::LogCapture log;
        auto volume = JsonRecord::Load<Volume>(std::string(R"({"level": )") + number + "}");
        ASSERT_TRUE(volume);
        EXPECT_FLOAT_EQ(volume->level, 0.8f);
        EXPECT_TRUE(log.Contains("level"));
    }
    EXPECT_FLOAT_EQ(JsonRecord::Load<Volume>(R"({"level": 3e38})")->level, 3e38f);
    // Too small is not out of range: 1e-50 lies below the smallest float, rounds to 0 and is
    // taken, while 3e38 above still fits.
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
    // Sound is the default, so expecting it means the value was refused. A case for an accepted
    // value has to use Music or Voice.
    EXPECT_EQ(settings->channel, GetParam().expected) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(Channels, EnumMembers,
                         ::testing::Values(EnumCase{R"({"channel": "Voice"})", Channel::Voice},
                                           EnumCase{R"({"channel": 4})", Channel::Voice},
                                           EnumCase{R"({"channel": "4"})", Channel::Voice},
                                           EnumCase{R"({"channel": 0})", Channel::Music},
                                           // unknown names and numbers keep the default
                                           EnumCase{R"({"channel": "voice"})", Channel::Sound},
                                           EnumCase{R"({"channel": 3})", Channel::Sound},
                                           EnumCase{R"({"channel": 1.5})", Channel::Sound},
                                           EnumCase{R"({"channel": "4x"})", Channel::Sound}));

TEST(JsonRecordTest, MalformedDeepOrNonObjectTextGivesNoRecordAndOneLogLine) {
    // The texts are an object cut off in the middle, a hundred arrays inside one another, and a
    // short valid array where an object is needed.
    for (const std::string& text :
         {std::string(R"({"session": )"), std::string(100, '[') + std::string(100, ']'), std::string("[1, 2]")}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(JsonRecord::Load<Settings>(text).has_value()) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
    }
}

// An integral member takes a whole number its type can hold; anything else keeps the default with one log line.
TEST(JsonRecordTest, IntegralMembersTakeOnlyWholeNumbersInRange) {
    // The members differ in width and sign, so each brings limits of its own; all start at 1 to
    // make a refusal visible.
    struct Counts {
        int session = 1;
        unsigned visits = 1;
        std::int64_t big = 1;
        std::uint16_t small = 1;
        void ReadJson(const JsonRecord& json) {
            json.Read("session", session);
            json.Read("visits", visits);
            json.Read("big", big);
            json.Read("small", small);
        }
    };
    struct Case {
        const char* member;
        // A value rather than text, because JSON text cannot express the infinities and the NaN
        // below. Parsing the others keeps the difference between an integer and a number written
        // with a fraction or exponent.
        nlohmann::json value;
        // 64 bits with a sign hold the expected value for every member type, from the smallest
        // int64 to 4294967295.
        std::int64_t expected;  // 1 is the default
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Most rows sit right at a limit or one past it. 9223372036854775808.0 is the subtle one: it
    // is 2^63, the same double the largest int64 rounds to, so a simple comparison in double would
    // let it through.
    const Case cases[] = {
        {"session", nlohmann::json::parse("1e300"), 1},
        {"session", nlohmann::json::parse("-1e300"), 1},
        {"session", nlohmann::json::parse("2147483648"), 1},
        {"session", nlohmann::json::parse("-2147483649"), 1},
        {"session", nlohmann::json::parse("1e10"), 1},
        {"session", nlohmann::json::parse("1.5"), 1},
        {"session", nlohmann::json::parse("-0.5"), 1},
        {"session", nlohmann::json::parse("2147483648.0"), 1},
        {"session", nlohmann::json::parse("18446744073709551615"), 1},
        {"session", inf, 1},
        {"session", -inf, 1},
        {"session", std::numeric_limits<double>::quiet_NaN(), 1},
        {"visits", nlohmann::json::parse("-1"), 1},
        {"visits", nlohmann::json::parse("4294967296"), 1},
        {"big", nlohmann::json::parse("9223372036854775808"), 1},
        {"big", nlohmann::json::parse("9223372036854775808.0"), 1},
        {"small", nlohmann::json::parse("65536"), 1},
        // whole numbers in range, written either way, are taken
        {"session", nlohmann::json::parse("2147483647"), 2147483647},
        {"session", nlohmann::json::parse("-2147483648"), -2147483648LL},
        {"session", nlohmann::json::parse("7.0"), 7},
        {"session", nlohmann::json::parse("-2147483648.0"), -2147483648LL},
        {"visits", nlohmann::json::parse("4294967295"), 4294967295LL},
        {"big", nlohmann::json::parse("-9223372036854775808"), std::numeric_limits<std::int64_t>::min()},
        {"big", nlohmann::json::parse("1e18"), 1000000000000000000LL},
        {"small", nlohmann::json::parse("65535"), 65535},
    };
    for (const Case& c : cases) {
        // dump() writes infinities and NaN as null, so the trace for those cases reads "= null".
        SCOPED_TRACE(std::string(c.member) + " = " + c.value.dump());
        testsupport::LogCapture log;
        Counts counts;
        // The inner pair of a name and a value makes this an object with a single member; the
        // other three members are absent.
        const nlohmann::json object{{c.member, c.value}};
        counts.ReadJson(JsonRecord(object));
        // Widening all members to one type lets the case pick its member by name.
        const std::map<std::string, std::int64_t> read{
            {"session", counts.session}, {"visits", counts.visits}, {"big", counts.big}, {"small", counts.small}};
        EXPECT_EQ(read.at(c.member), c.expected);
        // The members left out must still hold their default, and the line count below shows that
        // their absence is not logged.
        for (const auto& [name, value] : read) {
            if (name != c.member) {
                EXPECT_EQ(value, 1) << name;
            }
        }
        EXPECT_EQ(log.Lines().size(), c.expected == 1 ? 1u : 0u);
        // The check for an empty log keeps Lines()[0] valid when the count above has already
        // failed.
        if (c.expected == 1 && !log.Lines().empty()) {
            EXPECT_TRUE(log.Contains(c.member)) << log.Lines()[0];
        }
    }
}

// None is -1 on purpose: 2^64 - 1 turns into exactly that when cast to a signed 64-bit number, so
// a careless conversion would find a real entry.
enum class Mood { None = -1, Calm = 0 };
constexpr EnumTable<Mood>::Entry kMoodEntries[] = {{Mood::None, "None"}, {Mood::Calm, "Calm"}};

TEST(JsonRecordTest, ListItemsAndEnumNumbersOutOfRangeAreSkipped) {
    struct Lists {
        std::vector<int> indexes;
        Mood mood = Mood::Calm;
        void ReadJson(const JsonRecord& json) {
            json.ReadList("indexes", indexes);
            json.ReadEnum("mood", mood, EnumTable<Mood>(kMoodEntries));
        }
    };
    testsupport::LogCapture log;
    auto lists = JsonRecord::Load<Lists>(
        R"({"indexes": [3, 1e300, 2.5, 4294967300, -7, 2.0, "x"], "mood": 18446744073709551615})");
    ASSERT_TRUE(lists);
    // 4294967300 is 2^32 + 4 and would become 4 if cut to 32 bits. 2.0 is whole and is taken as 2.
    EXPECT_EQ(lists->indexes, (std::vector<int>{3, -7, 2}));
    EXPECT_EQ(lists->mood, Mood::Calm) << "2^64 - 1 must not wrap round to -1";
    // Four items are refused, yet they share one line; the refused mood adds none.
    EXPECT_EQ(log.Lines().size(), 1u) << "one line for the list";
}

struct Dots {
    int StartIndex = 0;
    std::vector<std::pair<float, float>> positions;
    void ReadJson(const JsonRecord& json) {
        json.Read("StartIndex", StartIndex);
        // The pointer has to be tested before is_array is called on it. Anything but an array
        // leaves positions as it was.
        if (const nlohmann::json* list = json.Member("Dots"); list && list->is_array()) {
            for (const auto& item : *list) {
                std::pair<float, float> at;
                JsonRecord dot(item);
                dot.Read("x", at.first);
                dot.Read("y", at.second);
                // The pair starts at (0, 0) and is added even when a coordinate was refused, so
                // {"x": 1e300, "y": 2} becomes (0, 2) and later dots keep their index.
                positions.push_back(at);
            }
        }
    }
};

// Builds a document with the same dot count times, with a comma before each but the first: two
// dots D give {"Dots": [D,D]}.
std::string ManyBadDots(int count, const char* dot) {
    std::string text = R"({"Dots": [)";
    for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + dot;
    return text + "]}";
}

// A document's faults make a line per kind that names the document, and a document read again is not
// reported again.
TEST(JsonRecordTest, TheFaultsOfADocumentMakeALinePerKindThatNamesIt) {
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        std::vector<std::string> lines;  // a part of each line, in order
    };
    // Faults are grouped by member and kind. With 56 dots that all have a bad x, the first is
    // quoted and the other 55 are only counted; a bad y of another kind gets its own line.
    const Case cases[] = {
        {"malformed", R"({"StartIndex": )", false, {"[json] Puzzles/JoinDots.json: malformed text (15 bytes)"}},
        {"wrong type", R"({"StartIndex": "1"})", true, {"Puzzles/JoinDots.json: \"StartIndex\" is string \"1\""}},
        {"out of range", R"({"StartIndex": 2147483648})", true, {"\"StartIndex\" is not a number"}},
        {"one bad value in every dot",
         ManyBadDots(56, R"({"x": 1e300, "y": 2})"),
         true,
         {"Puzzles/JoinDots.json: \"x\" is not a number the member can hold (1e+300); its default is kept (and 55 "
          "more like it)"}},
        {"two in every dot",
         ManyBadDots(56, R"({"x": 1e300, "y": "far"})"),
         true,
         {"\"x\" is not a number", "\"y\" is string \"far\""}},
        {"not an object", "[1]", false, {"Puzzles/JoinDots.json: expected an object"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        // The second round loads the same text under the same name and must add no line, though it
        // gives the same answer.
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(JsonRecord::Load<Dots>(c.text, "Puzzles/JoinDots.json").has_value(), c.loads);
        }
        // Has to stop the test on a mismatch, since the loop below indexes the log by the expected
        // lines.
        ASSERT_EQ(log.Lines().size(), c.lines.size()) << "reported once, however often it is read";
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_NE(log.Lines()[i].find(c.lines[i]), std::string::npos) << log.Lines()[i];
    }
    testsupport::LogCapture log;
    // The name is the one used above and only the text differs, so the name alone must not silence
    // the report.
    EXPECT_TRUE(JsonRecord::Load<Dots>(R"({"StartIndex": "2"})", "Puzzles/JoinDots.json").has_value());
    EXPECT_EQ(log.Lines().size(), 1u) << "a changed text is a new document";
    EXPECT_TRUE(JsonRecord::Load<Dots>(R"({"StartIndex": 3, "Dots": [{"x": 1, "y": 2}]})", "x.json").has_value());
    // Still the one line from the load before, as the log was not cleared in between.
    EXPECT_EQ(log.Lines().size(), 1u) << "a sound document says nothing";
}

TEST(EnumTableTest, NamesAndLookups) {
    EXPECT_EQ(kChannels.Name(Channel::Voice), "Voice");
    EXPECT_EQ(kChannels.FromName("Music"), Channel::Music);
    EXPECT_FALSE(kChannels.FromText("").has_value());
    // FromText also accepts a number written as text: "1" is no name in the table but is the value
    // of Sound.
    EXPECT_EQ(kChannels.FromText("1"), Channel::Sound);
}

}  // namespace
