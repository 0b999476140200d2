/*
 * Checks that the quality level changes only for an index within the list of levels.
 */
#include "ui/fitting/RenderQuality.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"

namespace {

class RenderQualityTest : public testsupport::WorldTest {};

TEST_F(RenderQualityTest, OnlyLevelsOfTheListAreTaken) {
    RenderQuality* quality = RenderQuality::Current();
    ASSERT_NE(quality, nullptr);
    quality->SetQualityLevel(5, true);
    EXPECT_EQ(quality->GetQualityLevel(), 5);
    EXPECT_EQ(quality->LevelName(), "Ultra");

    testsupport::LogCapture log;
    // The indices just below 0 and just past 5 are refused, each with one log line.
    for (int index : {-1, 6}) quality->SetQualityLevel(index);
    EXPECT_EQ(quality->GetQualityLevel(), 5);
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
