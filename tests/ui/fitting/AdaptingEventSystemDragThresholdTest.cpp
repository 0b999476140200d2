/*
 * Checks that the event system's drag threshold is scaled by dpi against a reference dpi and pixel
 * count. Most tests call UpdatePixelDrag directly and read the threshold back; one lets the
 * adapter take the dpi from the screen by itself after it starts. The adapter does not create the
 * event system, so a test has to request that service itself before it can read a threshold.
 */
#include "ui/fitting/AdaptingEventSystemDragThreshold.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Screen.h"

namespace {

class AdaptingEventSystemDragThresholdTest : public testsupport::WorldTest {
public:
    AdaptingEventSystemDragThreshold* Place() {
        return engine::GameObject::Create("DragThreshold")->AddComponent<AdaptingEventSystemDragThreshold>();
    }
    engine::Screen& screen = world.Service<engine::Screen>();
};

// The expected values work out at 0.08 pixels per dpi, so 240 gives 19.2 and then 19. One adapter
// serves all cases in turn, which also shows that a result comes from the reference and not from
// the previous threshold.
TEST_F(AdaptingEventSystemDragThresholdTest, TheScreenDpiScalesTheThresholdRoundingHalvesToEven) {
    struct Case {
        float dpi;
        int threshold;
    };
    const Case cases[] = {
        {240, 19},               // 19.2
        {131.25f, 10},           // 10.5 goes down to the even 10
        {118.75f, 10},           // 9.5 goes up to the even 10
        {106.25f, 8},            // 8.5
        {56.25f, 4},             // 4.5
        {100, 8},      {96, 8},  // 7.68
        {480, 38},     {1, 0},   // 0.08
    };
    auto& events = world.Service<engine::EventSystem>();
    AdaptingEventSystemDragThreshold* adapter = Place();
    for (const auto& c : cases) {
        adapter->UpdatePixelDrag(c.dpi);
        EXPECT_EQ(events.DragThreshold(), c.threshold) << c.dpi << " dpi";
    }
}

TEST_F(AdaptingEventSystemDragThresholdTest, ItsOwnReferenceIsUsed) {
    auto& events = world.Service<engine::EventSystem>();
    AdaptingEventSystemDragThreshold* adapter = Place();
    adapter->referenceDPI = 160;
    adapter->referencePixelDrag = 12;
    // Twice the reference dpi doubles the reference pixels: 320 / 160 * 12 = 24.
    adapter->UpdatePixelDrag(320);
    EXPECT_EQ(events.DragThreshold(), 24);
}

TEST_F(AdaptingEventSystemDragThresholdTest, AppliesTheScreenDpiOnePhysicsStepAfterItStarts) {
    auto& events = world.Service<engine::EventSystem>();
    screen.SetDpi(240);
    Place();
    EXPECT_EQ(events.DragThreshold(), engine::EventSystem::kDefaultDragThreshold);
    Step(5);
    EXPECT_EQ(events.DragThreshold(), 19);

    // A second reading would give 38, as in the 480 dpi case of the table.
    screen.SetDpi(480);  // applied once only
    Step(10);
    EXPECT_EQ(events.DragThreshold(), 19);
}

TEST_F(AdaptingEventSystemDragThresholdTest, NoEventSystemIsMadeAndABadReferenceKeepsTheThreshold) {
    AdaptingEventSystemDragThreshold* adapter = Place();
    adapter->UpdatePixelDrag(240);
    EXPECT_EQ(world.FindService<engine::EventSystem>(), nullptr);

    auto& events = world.Service<engine::EventSystem>();
    testsupport::LogCapture log;
    // Each of these two calls logs a line, and so does the one with the zero reference below,
    // which makes the three expected.
    for (float dpi : {0.0f, -50.0f}) adapter->UpdatePixelDrag(dpi);
    adapter->referenceDPI = 0;
    adapter->UpdatePixelDrag(240);
    EXPECT_EQ(events.DragThreshold(), engine::EventSystem::kDefaultDragThreshold);
    EXPECT_EQ(log.Lines().size(), 3u);
}

}  // namespace
