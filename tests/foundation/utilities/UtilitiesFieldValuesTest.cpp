/*
 * Checks the helpers that walk a plain struct through a hand-written field table. Recorded values
 * carry no names: recording and restoring pair them by position among the fields that are not
 * marked, so both sides must use the same table order. Query texts and the list of valid fields
 * take in the marked field as well.
 */
#include "foundation/utilities/Utilities.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LogCapture.h"
#include "engine/math/Vector3.h"
#include "foundation/extensions/ComponentExtensions.h"

namespace {

enum class Mood { Calm = 0, Happy = 1 };

// Members cover number, text, flag, enum, vector and optional, so that each has its text form or
// its default rule put to the test. Their order also matters to the brace initializers in the
// tests below.
struct Settings {
    int volume = 0;
    std::string title;
    bool muted = false;
    float speed = 0.0f;
    Mood mood = Mood::Calm;
    engine::Vector3 offset;
    std::optional<int> limit;
    int cache = 0;  // marked: left out of the filtered listing
};

}  // namespace

// A specialization must stand in a scope that encloses its primary template, so the unnamed
// namespace is closed around this one and the next. Both also have to come before the first use
// that would instantiate them.
template <>
struct EnumInfo<Mood> {
    static constexpr std::string_view kTypeName = "Mood";
    static constexpr EnumEntry<Mood> kEntries[] = {{Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}};
};

template <>
struct FieldTable<Settings> {
    // The order of this list is the order of recorded values. Moving an entry changes which value
    // lands in which field, and a member left out here is invisible to the helpers.
    static std::vector<FieldInfo<Settings>> Fields() {
        return {MakeField("volume", &Settings::volume), MakeField("title", &Settings::title),
                MakeField("muted", &Settings::muted),   MakeField("speed", &Settings::speed),
                MakeField("mood", &Settings::mood),     MakeField("offset", &Settings::offset),
                MakeField("limit", &Settings::limit),   MakeField("cache", &Settings::cache, SkipFieldAttribute{})};
    }
};

namespace {

std::vector<std::string> NamesOf(const std::vector<FieldInfo<Settings>>& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.emplace_back(field.name);
    return names;
}

TEST(UtilitiesFieldValuesTest, FilteredFieldsLeaveOutMarkedOnesInTableOrder) {
    EXPECT_EQ(NamesOf(Utilities::GetFilteredFieldInfos<Settings>()),
              (std::vector<std::string>{"volume", "title", "muted", "speed", "mood", "offset", "limit"}));
}

TEST(UtilitiesFieldValuesTest, RecordedValuesRestoreAnotherObject) {
    // Values follow member order: 9 goes to limit and 42 to cache.
    Settings source{3, "Hi", true, 1.5f, Mood::Happy, {1, 2, 3}, 9, 42};
    const auto recorded = Utilities::RecordClassDefault(source);
    // Eight table entries minus the marked cache leave seven.
    ASSERT_EQ(recorded.size(), 7u);
    Settings target;
    Utilities::SetClassDefaults(target, recorded);
    EXPECT_EQ(target.volume, 3);
    EXPECT_EQ(target.title, "Hi");
    EXPECT_TRUE(target.muted);
    EXPECT_EQ(target.mood, Mood::Happy);
    EXPECT_EQ(target.offset, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(target.limit, 9);
    EXPECT_EQ(target.cache, 0);  // not recorded, not restored
}

TEST(UtilitiesFieldValuesTest, MismatchedValuesAreSkippedWithALogLine) {
    Settings target;
    testsupport::LogCapture log;
    // By position, the first text meets the int volume and is skipped, while the second meets
    // title and is stored. The other five fields get no value, hence the log line about 2 values
    // for 7 fields.
    Utilities::SetClassDefaults(target, {FieldValue::Of(std::string("wrong type")), FieldValue::Of(std::string("ok"))});
    EXPECT_EQ(target.volume, 0);
    EXPECT_EQ(target.title, "ok");
    EXPECT_TRUE(log.Contains("another type"));
    EXPECT_TRUE(log.Contains("2 values for 7 fields"));
}

TEST(UtilitiesFieldValuesTest, QueriesAreSortedByNameWithTextForms) {
    Settings source{3, "Hi", true, 1.5f, Mood::Happy, {}, std::nullopt, 42};
    const auto queries = Utilities::GetQueriesFromFields(source);
    // cache sorts before limit, mood and the rest, so finding it first shows both the order by
    // name and that the mark does not hide a field here.
    EXPECT_EQ(queries.begin()->first, "cache");
    EXPECT_EQ(queries.at("volume"), "3");
    EXPECT_EQ(queries.at("muted"), "True");
    EXPECT_EQ(queries.at("speed"), "1.5");
    EXPECT_EQ(queries.at("mood"), "Happy");
    EXPECT_EQ(queries.at("title"), "Hi");
}

TEST(UtilitiesFieldValuesTest, ValidFieldsDropDefaultsButKeepTexts) {
    Settings settings;
    settings.speed = 0.5f;
    settings.offset = {0, 1, 0};
    settings.cache = 4;
    const auto valid = ComponentExtensions::GetValidFields(settings);
    std::vector<std::string> names;
    for (const auto& pair : valid) names.push_back(pair.name);
    // An empty text is still a value; zero, false, the first enumerator, a zero vector and no value are not.
    EXPECT_EQ(names, (std::vector<std::string>{"title", "speed", "offset", "cache"}));
    // Entry 1 is speed, right after the empty title; the listing keeps values in their own type,
    // not as text.
    EXPECT_EQ(*valid[1].obj.Get<float>(), 0.5f);
    EXPECT_EQ(ComponentExtensions::GetDefault<int>(), 0);
    EXPECT_EQ(ComponentExtensions::GetDefault<engine::Vector3>(), engine::Vector3::Zero());
}

}  // namespace
