/*
 * Tests how DateUtils stores a date as six integer entries under a key prefix, reads it back as
 * UTC and measures whole seconds up to the simulated present. The start time lies 30 seconds
 * before a new year, so small shifts change every part of the date from year to second.
 */
#include "foundation/utilities/DateUtils.h"

#include <gtest/gtest.h>

#include <chrono>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/extensions/DateTimeExtensions.h"

namespace {

using namespace std::chrono;
using engine::PlayerPrefs;

class DateUtilsTest : public testsupport::FoundationTest {
protected:
    void SetNow(sys_seconds utc) { world.GetClock().SetSimulatedStart(utc); }
    // Takes the UTC count over unchanged as the date's reading and marks it as UTC, giving the
    // value that a correct read should equal.
    static DateTime Utc(sys_seconds instant) {
        return DateTime{local_time<DateTime::Duration>(instant.time_since_epoch()), DateTime::Kind::Utc};
    }
    static constexpr sys_seconds kStart = sys_days{year{2026} / 12 / 31} + hours{23} + minutes{59} + seconds{30};
};

TEST_F(DateUtilsTest, ADateIsStoredAsSixUtcPartsAndReadBack) {
    world.GetClock().SetUtcOffset(hours{2});
    // A local reading two hours ahead of UTC is stored as its UTC parts.
    const DateTime local{local_time<DateTime::Duration>((kStart + hours{2}).time_since_epoch()), DateTime::Kind::Local};
    // The local reading is already 01:59:30 on 1 January 2027. The stored parts must fall back to
    // 2026, which shows that the offset is removed before the date is split.
    DateUtils::SaveDateTime("Stamp_", local);
    const int expected[] = {2026, 12, 31, 23, 59, 30};
    const char* parts[] = {"year", "month", "day", "hour", "minute", "second"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(PlayerPrefs::GetInt(std::string("Stamp_") + parts[i]), expected[i]) << parts[i];
    const DateTime read = DateUtils::GetDateTime("Stamp_");
    EXPECT_EQ(read, Utc(kStart));
}

TEST_F(DateUtilsTest, NothingStoredOrAnImpossibleDateReadsAsNow) {
    SetNow(kStart);
    testsupport::LogCapture log;
    engine::Log::SetAppLogEnabled(true);
    EXPECT_EQ(DateUtils::DifferenceInTimeFromNow_SEC("Missing_"), 0);
    EXPECT_TRUE(log.Contains("mess"));
    // A day that February lacks, a month above 12 and a negative month: each part is a valid
    // integer entry, so the refusal must come from checking the date as a whole.
    for (auto [month, day] : {std::pair{2, 30}, std::pair{13, 1}, std::pair{-1, 1}}) {
        PlayerPrefs::SetInt("Bad_year", 2025);
        PlayerPrefs::SetInt("Bad_month", month);
        PlayerPrefs::SetInt("Bad_day", day);
        EXPECT_EQ(DateUtils::GetDateTime("Bad_"), DateUtils::UtcNow()) << month << "/" << day;
    }
    engine::Log::SetAppLogEnabled(false);
}

TEST_F(DateUtilsTest, TheDifferenceToNowCountsWholeSecondsAcrossAYearBoundary) {
    SetNow(kStart);
    // The stamp is saved at kStart, before the clock moves on. The present then becomes 00:00:15
    // on 1 January plus half a second, and the difference of 45.5 s is cut to 45.
    DateUtils::SaveDateTime("Stamp_", DateUtils::UtcNow());
    SetNow(kStart + seconds{45});  // into 2027
    world.StepFrames(30);          // and half a second more, cut away
    EXPECT_EQ(DateUtils::DifferenceInTimeFromNow_SEC("Stamp_"), 45);
    EXPECT_EQ(DateUtils::DifferenceInTimeFromNow_SEC(Utc(kStart + seconds{45})), 0);
    EXPECT_EQ(DateUtils::DifferenceInTimeFromNow_SEC(Utc(kStart + seconds{60})), -14);  // -14.5 s, cut toward zero
}

}  // namespace
