/*
 * Checks that adding AlphaThreshold sets the alpha hit-test threshold of the image on the same
 * object, or logs a line when there is none.
 */
#include "ui/fitting/AlphaThreshold.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class AlphaThresholdTest : public testsupport::WorldTest {};

TEST_F(AlphaThresholdTest, TheImageOnItsObjectLetsTransparentTapsThrough) {
    engine::GameObject* object = engine::RectTransform::CreateObject("Shaped");
    // The image has to be there first: the results are read right after the next component is
    // added, with no frame stepped between.
    auto* image = object->AddComponent<engine::Image>();
    auto* threshold = object->AddComponent<AlphaThreshold>();
    EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.1f);
    EXPECT_EQ(threshold->TheButton(), image);
}

TEST_F(AlphaThresholdTest, AnObjectWithoutAnImageIsReported) {
    testsupport::LogCapture log;
    engine::RectTransform::CreateObject("Bare")->AddComponent<AlphaThreshold>();
    EXPECT_TRUE(log.Contains("AlphaThreshold: no image on Bare"));
}

}  // namespace
