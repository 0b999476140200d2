/*
 * Checks both ends of the range of dates that DateTimeText takes. Text outside the range parses to
 * nothing and leaves one log line, while text inside it parses silently to an instant between
 * kEarliest and kLatest. The two limits are then sent through Format and back through Parse.
 */
#include "foundation/state/DateTimeText.h"

#include <gtest/gtest.h>

#include "LogCapture.h"

namespace {

// The clock's nanoseconds reach from 1677-09-21T00:12:43.145 to 2262-04-11T23:47:16.854 UTC.
TEST(DateTimeTextTest, DatesBeyondTheClocksYearsAreRefusedWithOneLogLine) {
    struct Case {
        const char* text;
        bool taken;
    };
    // The limit applies to the UTC instant, not to the written time: 01:47:16+02:00 on April 12 is
    // 23:47:16 UTC on April 11, still inside. The range starts 0.145 s after 00:12:43, so 00:12:44
    // is its first whole second.
    const Case cases[] = {
        {"1000-01-01T00:00:00+00:00", false},
        {"4054-06-01T12:00:00Z", false},
        {"9999-12-31T23:59:59+14:00", false},
        {"1677-09-21T00:12:43Z", false},
        {"1677-09-21T00:12:44Z", true},
        {"2262-04-11T23:47:16Z", true},
        {"2262-04-11T23:47:17Z", false},
        {"2262-04-12T01:47:16+02:00", true},   // the last second, written in local time
        {"2262-04-11T22:47:17-01:00", false},  // a second after it
        {"1677-09-20T23:12:44-01:00", true},
        {"2026-03-20T10:15:00.5+01:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::LogCapture log;
        const auto value = DateTimeText::Parse(c.text);
        EXPECT_EQ(value.has_value(), c.taken);
        EXPECT_EQ(log.Lines().size(), c.taken ? 0u : 1u);
        if (value) {
            ASSERT_TRUE(value->utc);
            EXPECT_GE(*value->utc, DateTimeText::kEarliest);
            EXPECT_LE(*value->utc, DateTimeText::kLatest);
        }
    }
}

TEST(DateTimeTextTest, TheClocksFirstAndLastSecondsAreWrittenAndReadBack) {
    for (const auto instant : {DateTimeText::kEarliest, DateTimeText::kLatest}) {
        // With five hours taken off, the local reading of kEarliest lies before the clock's first
        // instant, so Parse must take the offset into account before it judges the range.
        const DateTimeText::Value value{DateTimeText::Clock::time_point(instant), std::chrono::hours(-5)};
        const auto text = DateTimeText::Format(value);
        SCOPED_TRACE(text);
        const auto read = DateTimeText::Parse(text);
        ASSERT_TRUE(read && read->utc);
        EXPECT_EQ(*read->utc, *value.utc);
        EXPECT_EQ(read->offset, value.offset);
    }
    testsupport::LogCapture log;
    const auto zero = DateTimeText::Parse(DateTimeText::kZeroDate);
    ASSERT_TRUE(zero);
    EXPECT_FALSE(zero->utc) << "the zero date stays the date never set";
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
