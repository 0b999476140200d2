/*
 * Tests the orientation switch and the handler that resizes rectangles in response.
 * OrientationShifter keeps the current orientation and its change event in static state, and
 * Test() flips the one and raises the other. ScreenOrientationHandler records the sizes of its
 * rectangles on activation, enlarges them in landscape and puts the recorded sizes back in
 * portrait. Since the static state carries over between tests, the fixture returns it to landscape
 * first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/OrientationShifter.h"
#include "ui/kit/ScreenOrientationHandler.h"

namespace {

using Kestrelwood::Common::OrientationShifter;
using Kestrelwood::Common::ScreenOrientationHandler;

class KitOrientationTest : public testsupport::WorldTest {
public:
    KitOrientationTest() { ResetToLandscape(); }

    // Listeners are cleared before the flip, so none left from an earlier test hears it. The
    // orientation can be changed only by flipping, hence the check for portrait first and the
    // short-lived shifter.
    void ResetToLandscape() {
        OrientationShifter::orientationChangeEvent.Clear();
        auto* shifter = engine::GameObject::Create("Reset")->AddComponent<OrientationShifter>();
        if (OrientationShifter::IsPotrait()) shifter->Test();
        engine::Object::DestroyImmediate(shifter->GetGameObject());
    }
    engine::RectTransform* Rect(engine::Vector2 size) {
        auto* rect = engine::RectTransform::Of(engine::RectTransform::CreateObject("Rect"));
        rect->SetSizeDelta(size);
        return rect;
    }
    // The handler's object starts inactive so that its rectangles are set before it records them.
    ScreenOrientationHandler* Handler(std::vector<engine::RectTransform*> rects) {
        auto* object = engine::GameObject::Create("Handler");
        object->SetActive(false);
        auto* handler = object->AddComponent<ScreenOrientationHandler>();
        for (auto* rect : rects) handler->_rects.emplace_back(rect);
        object->SetActive(true);
        return handler;
    }
};

TEST_F(KitOrientationTest, TestFlipsTheOrientationAndTellsListenersOnce) {
    auto* shifter = engine::GameObject::Create("Shifter")->AddComponent<OrientationShifter>();
    std::vector<bool> told;
    OrientationShifter::orientationChangeEvent.Add([&](bool potrait) { told.push_back(potrait); });
    shifter->callTestfunc = true;
    // More frames than needed: a flag that was not reset would flip again on each one and add
    // entries to told.
    Step(3);
    EXPECT_FALSE(shifter->callTestfunc);
    EXPECT_TRUE(OrientationShifter::IsPotrait());
    shifter->Test();
    // True comes from the flag, false from the direct call.
    EXPECT_EQ(told, std::vector<bool>({true, false}));
}

TEST_F(KitOrientationTest, HandlerScalesInLandscapeAndRestoresInPortrait) {
    auto* wide = Rect({100, 40});
    auto* tall = Rect({20, 60});
    // The landscape factor is 1.5: 100 x 40 becomes 150 x 60, and 20 x 60 becomes 30 x 90.
    auto* handler = Handler({wide, tall});
    // Landscape at start: scaled at once.
    EXPECT_EQ(wide->SizeDelta(), engine::Vector2(150, 60));
    EXPECT_EQ(tall->SizeDelta(), engine::Vector2(30, 90));

    auto* shifter = engine::GameObject::Create("Shifter")->AddComponent<OrientationShifter>();
    shifter->Test();  // portrait
    EXPECT_EQ(wide->SizeDelta(), engine::Vector2(100, 40));
    shifter->Test();  // landscape again: from the recorded size, not compounded
    EXPECT_EQ(wide->SizeDelta(), engine::Vector2(150, 60));

    handler->GetGameObject()->SetActive(false);
    // This flip goes to portrait, where a listening handler would have restored 100 x 40.
    shifter->Test();
    EXPECT_EQ(wide->SizeDelta(), engine::Vector2(150, 60));  // a disabled handler does not listen
}

TEST_F(KitOrientationTest, HandlerSkipsMissingAndDestroyedRectangles) {
    auto* kept = Rect({10, 10});
    auto* gone = Rect({10, 10});
    auto* handler = Handler({kept, gone});
    engine::Object::DestroyImmediate(gone->GetGameObject());
    auto* shifter = engine::GameObject::Create("Shifter")->AddComponent<OrientationShifter>();
    // Both were scaled to 15 x 15 at the start. The flip to portrait must pass over the destroyed
    // one and still bring the other back to 10 x 10.
    shifter->Test();
    EXPECT_EQ(kept->SizeDelta(), engine::Vector2(10, 10));

    Handler({});  // no rectangles at all: nothing to do
    shifter->Test();
    EXPECT_NE(handler, nullptr);
}

}  // namespace
