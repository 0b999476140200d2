/*
 * Checks the static helpers that format durations and amounts, convert Unix stamps, log
 * dictionaries and lay out rectangles. The formatting tests are plain tables and need no world.
 * The others use a world fixture, because the conversions read its clock offset and the layout
 * works on engine objects. The tables concentrate on the edges where a unit, a rounding or a limit
 * changes.
 */
#include "ui/kit/Utilities.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace {

using Kestrelwood::Common::Utilities;
using namespace std::chrono;

TEST(KitUtilitiesTest, FormatTimeWritesDaysHoursMinutesSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut, not rounded, so 3599.9 stays at 59:59. Negative and non-numeric input
    // shows zero. 90061 is 86400 + 3600 + 60 + 1, one of each unit. The day field grows past two
    // digits: 1e12 s is 11574074 days with 6400 s over, which is 01:46:40.
    const Case cases[] = {
        {0, "00:00:00:00"},          {-5, "00:00:00:00"},    {std::numeric_limits<double>::quiet_NaN(), "00:00:00:00"},
        {0.4, "00:00:00:00"},        {59, "00:00:00:59"},    {60, "00:00:01:00"},
        {3599.9, "00:00:59:59"},     {3600, "00:01:00:00"},  {86399, "00:23:59:59"},
        {86400, "01:00:00:00"},      {90061, "01:01:01:01"}, {100 * 86400.0, "100:00:00:00"},
        {1e12, "11574074:01:46:40"},  // far past any int: no overflow
    };
    for (const Case& c : cases) EXPECT_EQ(Utilities::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(KitUtilitiesTest, AmountsShowThousandsAndMillionsWithOneOrTwoDecimals) {
    struct Case {
        double amount;
        const char* text;
    };
    // The unit is chosen before rounding, so 999999 stays in thousands and shows 1000.0K instead
    // of 1.0M. The second decimal appears only when it is needed: 1500 gives 1.5K, 1234 gives
    // 1.23K. Amounts below a thousand, negative ones included, keep their plain form.
    const Case cases[] = {
        {0, "<sprite=0>0"},          {999, "<sprite=0>999"},      {12.5, "<sprite=0>12.5"},
        {-2500, "<sprite=0>-2500"},  {1000, "<sprite=0>1.0K"},    {1500, "<sprite=0>1.5K"},
        {1234, "<sprite=0>1.23K"},   {1235, "<sprite=0>1.24K"},   {999999, "<sprite=0>1000.0K"},
        {1000000, "<sprite=0>1.0M"}, {2500000, "<sprite=0>2.5M"}, {12345678, "<sprite=0>12.35M"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utilities::FormatAmount(c.amount), c.text) << c.amount;

    struct IntCase {
        int amount;
        const char* text;
    };
    // The largest int, 2147483647, is shown as 2147.48M.
    const IntCase intCases[] = {
        {999, "<sprite=0>999"},
        {-1, "<sprite=0>-1"},
        {1000, "<sprite=0>1.0K"},
        {1500, "<sprite=0>1.5K"},
        {1000000, "<sprite=0>1.0M"},
        {2500000, "<sprite=0>2.5M"},
        {std::numeric_limits<int>::max(), "<sprite=0>2147.48M"},
    };
    for (const IntCase& c : intCases) EXPECT_EQ(Utilities::GetFormattedAmount(c.amount), c.text) << c.amount;
}

class KitUtilitiesWorldTest : public testsupport::WorldTest {};

TEST_F(KitUtilitiesWorldTest, UnixTimeStampsRoundTripThroughTheLocalClock) {
    world.GetClock().SetUtcOffset(2h);
    const double stamp = 1709632800;  // 2024-03-05 10:00:00 UTC
    const auto local = Utilities::UnixTimeStampToLocalDateTime(stamp);
    EXPECT_EQ(floor<seconds>(local), local_days{2024y / March / 5} + 12h);
    // The way back takes the offset off again, so the local 12:00 returns the stamp of 10:00 UTC.
    // The next call passes a UTC time, to which no offset applies.
    EXPECT_DOUBLE_EQ(Utilities::ToUnixTimeStamp(local), stamp);
    EXPECT_DOUBLE_EQ(Utilities::ToUnixTimeStamp(sys_days{2024y / March / 5} + 10h), stamp);
    EXPECT_DOUBLE_EQ(Utilities::ToUnixTimeStamp(sys_days{1970y / January / 1}), 0);
    // The fraction of a stamp is kept: half a second after 1970 becomes 500 ms on top of the
    // offset.
    EXPECT_EQ(Utilities::UnixTimeStampToLocalDateTime(0.5).time_since_epoch(), 2h + 500ms);
}

TEST_F(KitUtilitiesWorldTest, StampsBeyondTheClocksRangeAreHeldAtItsEdgeWithOneLogLine) {
    world.GetClock().SetUtcOffset(2h);
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr long long edge = 9'000'000'000;  // seconds; the clock itself holds about 9.2e9
    struct Case {
        double stamp;
        long long takenAs;  // seconds from 1970, before the local offset
        bool logged;
    };
    // The edge itself is still in range, so 9e9 passes without a log line while 9.3e9 is held and
    // logged. A value that is not a number is taken as 0 and logged too.
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 0, true},
        {inf, edge, true},
        {-inf, -edge, true},
        {1e300, edge, true},
        {-1e300, -edge, true},
        {9.3e9, edge, true},  // just past what the nanosecond count can hold
        {9e9, edge, false},
        {-9e9, -edge, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        // A fresh capture for each case, so the line count covers one conversion.
        testsupport::LogCapture log;
        const auto local = Utilities::UnixTimeStampToLocalDateTime(c.stamp);
        // The offset is added after the stamp is held. 9.0e9 + 7200 s is still below the clock's
        // limit of about 9.2e9, so the sum cannot overflow.
        EXPECT_EQ(floor<seconds>(local).time_since_epoch(), seconds(c.takenAs) + 2h);
        EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
        EXPECT_EQ(log.Contains("out of the clock's range"), c.logged);
    }
}

TEST_F(KitUtilitiesWorldTest, LogDictionaryKeysWritesTheNameThenEachKeyInOrder) {
    engine::Log::SetAppLogEnabled(true);
    testsupport::LogCapture log;
    // A null dictionary writes nothing, not even the heading.
    Utilities::LogDictionaryKeys(nullptr, "none");
    EXPECT_TRUE(log.Lines().empty());

    // The keys are deliberately out of alphabetical order: zeta must be logged first, which a
    // sorted container would not do.
    const Utilities::Dictionary dictionary = {{"zeta", "1"}, {"alpha", "two"}};
    Utilities::LogDictionaryKeys(&dictionary, "Scores");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_NE(log.Lines()[0].find("<b><color=#00ffffff>Logging Dictionary -> Scores</color></b>"), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("<color=#a52a2aff>Key->zeta | Value->1</color>"), std::string::npos);
    EXPECT_NE(log.Lines()[2].find("Key->alpha | Value->two"), std::string::npos);
    engine::Log::SetAppLogEnabled(false);
}

TEST_F(KitUtilitiesWorldTest, LayoutHelpersFillTheParentOrCentreKeepingTheSize) {
    Utilities::SetAndStretchToParentSize(nullptr, nullptr);  // nothing to do, no crash
    Utilities::SetAnchorsToMiddle(nullptr);

    auto* parent = engine::RectTransform::Of(engine::RectTransform::CreateObject("Parent"));
    parent->SetSizeDelta({400, 300});
    auto* child = engine::RectTransform::Of(engine::RectTransform::CreateObject("Child"));
    child->SetSizeDelta({50, 20});
    // Scale and rotation start away from their defaults, so the checks below can show that
    // stretching resets them.
    child->SetLocalScale({2, 2, 1});
    child->SetLocalEulerAngles({0, 0, 30});

    Utilities::SetAndStretchToParentSize(child, parent);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->AnchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(child->AnchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(child->Pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(child->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(child->LocalEulerAngles(), engine::Vector3(0, 0, 0));
    // With the anchors on the parent's corners, the size comes from the parent: 400 by 300 instead
    // of the child's own 50 by 20.
    EXPECT_FLOAT_EQ(child->Size().x, 400);
    EXPECT_FLOAT_EQ(child->Size().y, 300);

    // Once both anchors meet in the middle, the parent no longer gives the rectangle its size, so
    // the helper has to carry over the stretched 400 by 300.
    Utilities::SetAnchorsToMiddle(child);
    EXPECT_EQ(child->AnchorMin(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(child->AnchorMax(), engine::Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(child->Size().x, 400);
    EXPECT_FLOAT_EQ(child->Size().y, 300);
}

}  // namespace
