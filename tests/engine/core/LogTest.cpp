/*
 * Tests which lines get through the switches for app messages and for the run report. Both tests
 * expect their switch to be off at the start and turn it off again, because the setting is shared
 * through static functions and would leak into later tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/core/Log.h"

namespace {

using engine::Log;
using testing::ElementsAre;

TEST(LogTest, TheAppLogIsOffUntilSwitchedOnAndDiagnosticsAreAlwaysOn) {
    testsupport::LogCapture log;
    ASSERT_FALSE(Log::AppLogEnabled());
    Log::AppInfo("hidden");
    Log::Error("engine trouble");
    Log::SetAppLogEnabled(true);
    Log::AppWarning("shown");
    Log::SetAppLogEnabled(false);
    Log::AppError("hidden again");
    EXPECT_THAT(log.Lines(), ElementsAre("engine trouble", "[app] shown"));
}

TEST(LogTest, RunReportLinesAreWrittenOnlyOnceTurnedOn) {
    testsupport::LogCapture log;
    ASSERT_FALSE(Log::RunReportEnabled());
    Log::RunReport("[scene] Early t=0.00");
    Log::SetRunReportEnabled(true);
    Log::RunReport("[scene] Menu t=1.00");
    Log::SetRunReportEnabled(false);
    EXPECT_THAT(log.Lines(), ElementsAre("[scene] Menu t=1.00"));
}

}  // namespace
