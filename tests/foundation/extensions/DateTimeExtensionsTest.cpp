#include "foundation/extensions/DateTimeExtensions.h"

#include <gtest/gtest.h>

#include <chrono>

#include "LogCapture.h"
#include "WorldTest.h"

namespace {

using namespace std::chrono;
using D = DateTimeExtensions;

class DateTimeExtensionsTest : public testsupport::WorldTest {
protected:
    void SetUp() override { world.GetClock().SetUtcOffset(hours(2)); }

    static DateTime Utc(double seconds) {
        return DateTime{local_time<DateTime::Duration>(duration_cast<DateTime::Duration>(duration<double>(seconds))),
                        DateTime::Kind::Utc};
    }
};

TEST_F(DateTimeExtensionsTest, EpochReadsAsLocalTimeInBothForms) {
    const DateTime expected{local_time<DateTime::Duration>(hours(2)), DateTime::Kind::Local};
    EXPECT_EQ(D::FromUnixTime(std::int64_t{0}), expected);
    EXPECT_EQ(D::FromUnixTime("0"), expected);
    EXPECT_EQ(D::FromUnixTime(std::nullopt), expected);  // an absent text is the epoch
}

TEST_F(DateTimeExtensionsTest, MillisecondsAndSecondsFormsAgree) {
    EXPECT_EQ(D::FromUnixTime(std::int64_t{1500}), D::FromUnixTime("1.5"));
    EXPECT_EQ(D::FromUnixTime(std::int64_t{-1000}), D::FromUnixTime("-1"));
}

TEST_F(DateTimeExtensionsTest, UnixTimeTextUsesTheGeneralNumberForm) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {12.5, "12.5"}, {12, "12"}, {0, "0"}, {1767225600, "1767225600"}, {1767225600.25, "1767225600.25"}};
    for (const auto& c : cases) EXPECT_EQ(D::ToUnixTime(Utc(c.seconds)), c.text) << c.seconds;
}

TEST_F(DateTimeExtensionsTest, LocalAndUnmarkedDateTimesAreTakenAsLocalTime) {
    const local_time<DateTime::Duration> wall(hours(3));
    EXPECT_DOUBLE_EQ(D::ToUnixTimeDouble({wall, DateTime::Kind::Local}), 3600.0);
    EXPECT_DOUBLE_EQ(D::ToUnixTimeDouble({wall, DateTime::Kind::Unspecified}), 3600.0);
    EXPECT_DOUBLE_EQ(D::ToUnixTimeDouble({wall, DateTime::Kind::Utc}), 10800.0);
    EXPECT_DOUBLE_EQ(D::ToUnixTimeDouble(D::FromUnixTime(std::int64_t{123456})), 123.456);
}

TEST_F(DateTimeExtensionsTest, CurrentUnixTimeCutsTheFraction) {
    world.GetClock().SetSimulatedStart(system_clock::time_point(seconds(1767225600)));
    // 54 frames of 1/60 s: 0.9 s past the whole second.
    Step(54);
    EXPECT_EQ(D::GetCurrentUnixTime(), "1767225600");
    Step(12);
    EXPECT_EQ(D::GetCurrentUnixTime(), "1767225601");
}

TEST_F(DateTimeExtensionsTest, CurrentUnixTimeGoesOnPast2038) {
    world.GetClock().SetSimulatedStart(system_clock::time_point(seconds(2147483647LL + 10)));
    EXPECT_EQ(D::GetCurrentUnixTime(), "2147483657");
}

TEST_F(DateTimeExtensionsTest, DifferenceOfTwoTexts) {
    EXPECT_EQ(D::DifferenceBetweenTwoUnixTime("100.5", "40"), 60.5);
    EXPECT_EQ(D::DifferenceBetweenTwoUnixTime("100", std::nullopt), 100.0);
}

TEST_F(DateTimeExtensionsTest, TextsThatAreNoNumbersLogAndGiveNothing) {
    testsupport::LogCapture log;
    for (const char* text : {"", "abc", "12x", "1e5", "nan"}) {
        EXPECT_FALSE(D::FromUnixTime(text)) << text;
        EXPECT_FALSE(D::DifferenceBetweenTwoUnixTime(text, "1")) << text;
    }
    EXPECT_TRUE(log.Contains("no decimal number"));
}

}  // namespace
