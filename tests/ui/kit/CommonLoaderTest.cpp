/*
 * Runs a CommonLoader frame by frame and checks that its image fills to 1, turns round, empties to
 * 0 and turns again. Fill amount and direction live in the image itself, so a test can set the
 * starting state there.
 */
#include "ui/kit/CommonLoader.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

using Kestrelwood::UI::CommonLoader;

class CommonLoaderTest : public testsupport::WorldTest {};

TEST_F(CommonLoaderTest, FillsUpThenEmptiesAndFillsAgain) {
    engine::GameObject* object = engine::RectTransform::CreateObject("Loader");
    auto* image = object->AddComponent<engine::Image>();
    image->SetType(engine::Image::Type::Filled);
    auto* loader = object->AddComponent<CommonLoader>();
    loader->m_loaderImage = image;
    // 0.015 a frame: a full fill takes 66.7 frames, so no step lands exactly on an end.
    loader->m_speed = 0.9f;
    Step();
    // The first Step may already have moved the fill, so amount and direction are set here and the
    // frames below count from a known state.
    image->SetFillAmount(0);
    image->SetFillClockwise(true);

    struct Case {
        long long frame;  // frames since the start of the run
        float fill;
        bool clockwise;
    };
    // Frame 67 would give 1.005, so the fill is held at 1 and the direction turns. Frame 70 is
    // three steps down, 0.955; frame 134 would fall below 0, is held there and turns again.
    const Case cases[] = {
        {30, 0.45f, true},   {66, 0.99f, true}, {67, 1.0f, false},  {70, 0.955f, false},
        {133, 0.01f, false}, {134, 0.0f, true}, {140, 0.09f, true},
    };
    long long stepped = 0;
    for (const Case& c : cases) {
        Step(c.frame - stepped);
        stepped = c.frame;
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(image->FillAmount(), c.fill, 1e-4f);
        EXPECT_EQ(image->FillClockwise(), c.clockwise);
    }
}

TEST_F(CommonLoaderTest, WithoutAnImageItLogsOnceAndIdles) {
    testsupport::LogCapture log;
    engine::GameObject::Create("Loader")->AddComponent<CommonLoader>();
    Step(3);
    // Three frames but one line: the missing image is reported once and not on every update.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no loader image"));
}

}  // namespace
