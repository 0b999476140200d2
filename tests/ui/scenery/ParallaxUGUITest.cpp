/*
 * Checks how a parallax drifts the objects of a layer and where it puts them once they have left
 * the screen box. Make() builds a root, a stretched layer and one object, and keeps that object in
 * a member so that Position() can read it between steps. The tests cover the measured bounds, the
 * drift per frame, the exact re-entry of infinite scroll and the random placement. At the default
 * speed of 600 and a ratio of 1 the object moves 600 / 60 = 10 units a frame.
 */
#include "ui/scenery/ParallaxUGUI.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

namespace {

using Mode = ParallaxElement::RepositionModes;

// An 800 x 400 parallax centred on the origin, one layer stretched over it and one 100 x 50 object in it.
class ParallaxUGUITest : public testsupport::WorldTest {
public:
    static constexpr float kHalfWidth = 400;
    static constexpr float kHalfHeight = 200;
    static constexpr engine::Vector2 kObjectExtents{50, 25};

    ParallaxUGUI* Make(bool horizontal, float ratio, Mode mode, engine::Vector2 start, float speed = 600) {
        // The root is inactive until the end, so the component starts with its speed, layers and
        // object all in place.
        auto* root = engine::RectTransform::CreateObject("Parallax", nullptr, false);
        engine::RectTransform::Of(root)->SetSizeDelta({2 * kHalfWidth, 2 * kHalfHeight});
        auto* layer = engine::RectTransform::CreateObject("Layer", root->GetTransform());
        engine::RectTransform::Of(layer)->StretchToParent();
        auto* cloud = engine::RectTransform::CreateObject("Cloud", layer->GetTransform());
        // Each call points `object` at the new cloud. Tests that call Make() in a loop therefore
        // read the newest one, although the earlier parallaxes are not removed.
        object = engine::RectTransform::Of(cloud);
        object->SetSizeDelta(kObjectExtents * 2.0f);
        object->SetAnchoredPosition(start);
        auto* parallax = root->AddComponent<ParallaxUGUI>();
        parallax->Speed = speed;
        parallax->StartParallax = true;
        ParallaxElement element;
        element.Layer = layer;
        element.isHorizontal = horizontal;
        element.SpeedRatio = ratio;
        element.RepositionMode = mode;
        // The element is filled in before it is pushed, since the list holds its own copy and
        // later changes to the local would not reach it.
        parallax->Layers.push_back(element);
        root->SetActive(true);
        return parallax;
    }
    engine::Vector2 Position() const { return object->AnchoredPosition(); }

    engine::RectTransform* object = nullptr;
};

TEST_F(ParallaxUGUITest, StartingTakesTheScreenBoxAndTheLayerEdgesFromItsRectangle) {
    ParallaxUGUI* parallax = Make(false, 1, Mode::InfiniteScroll, {0, 0});
    // Switched off before the first frame: the bounds must be measured even when nothing is to
    // drift.
    parallax->StartParallax = false;
    Step();
    EXPECT_EQ(parallax->ScreenBounds.center, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(parallax->ScreenBounds.extents, (engine::Vector3{kHalfWidth, kHalfHeight, 0}));
    // The layer is vertical, so its edges come from the height: -200 and 200.
    EXPECT_FLOAT_EQ(parallax->Layers[0].MinEdge, -kHalfHeight);
    EXPECT_FLOAT_EQ(parallax->Layers[0].MaxEdge, kHalfHeight);
    ASSERT_EQ(parallax->Layers[0].ObjectsInLayer.size(), 1u);
}

TEST_F(ParallaxUGUITest, OneStepDriftsByTheRatioOfTheFrameTimeAndNothingDriftsWhileStopped) {
    ParallaxUGUI* parallax = Make(true, 2, Mode::InfiniteScroll, {0, 10}, 60);
    parallax->StartParallax = false;
    Step(30);
    EXPECT_EQ(Position(), (engine::Vector2{0, 10}));
    parallax->StartParallax = true;
    Step();
    // Speed 60 times ratio 2 over 1/60 s gives 2 units.
    EXPECT_NEAR(Position().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Position().y, 10.0f);
}

// An object that has wholly left through one edge comes back just outside the other.
TEST_F(ParallaxUGUITest, InfiniteScrollBringsAnObjectBackJustOutsideTheEdgeItReentersFrom) {
    struct Case {
        const char* what;
        bool horizontal;
        float ratio;
        engine::Vector2 start;
        float reentry;  // the coordinate along the axis it comes back at
    };
    const Case kCases[] = {
        {"right", true, 1, {330, 0}, -kHalfWidth - kObjectExtents.x},
        {"left", true, -1, {-330, 0}, kHalfWidth + kObjectExtents.x},
        {"up", false, 1, {0, 160}, -kHalfHeight - kObjectExtents.y},
        {"down", false, -1, {0, -160}, kHalfHeight + kObjectExtents.y},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Make(c.horizontal, c.ratio, Mode::InfiniteScroll, c.start);
        auto along = [&](engine::Vector2 p) { return c.horizontal ? p.x : p.y; };
        const float extent = c.horizontal ? kObjectExtents.x : kObjectExtents.y;
        const float edge = c.horizontal ? kHalfWidth : kHalfHeight;
        float before = along(Position());
        int frames = 0;
        // The object has come back once its coordinate changes sign. The limit of 60 frames ends
        // the loop if that does not happen.
        while (frames < 60 && (along(Position()) > 0) == (along(c.start) > 0)) {
            before = along(Position());
            Step();
            ++frames;
        }
        ASSERT_LT(frames, 60) << "never came back";
        // It left only once wholly past the far edge, and came back touching the near one.
        EXPECT_LT(c.ratio > 0 ? before - extent : -(before + extent), edge);
        EXPECT_FLOAT_EQ(along(Position()), c.reentry);
        // Across the axis nothing changed.
        EXPECT_FLOAT_EQ(c.horizontal ? Position().y : Position().x, 0.0f);
    }
}

TEST_F(ParallaxUGUITest, RandomScrollPlacesALeavingObjectSomewhereInTheBandOutsideTheScreen) {
    struct Band {
        float minX, maxX, minY, maxY;
    };
    struct Case {
        const char* what;
        bool horizontal;
        float ratio;
        engine::Vector2 start;
        Band band;
    };
    // The starts are already wholly outside: 460 - 50 = 410 is past 400, and 230 - 25 = 205 is
    // past 200. One step is thus enough to place the object. The band's near side is where the
    // object just touches the screen box, 400 + 50 = 450 or 200 + 25 = 225. Across the axis the
    // object must stay fully within it, so 200 - 25 = 175 or 400 - 50 = 350.
    const Case kCases[] = {
        {"right", true, 1, {460, 0}, {-1150, -450, -175, 175}},
        {"left", true, -1, {-460, 0}, {450, 1150, -175, 175}},
        {"up", false, 1, {0, 230}, {-350, 350, -625, -225}},
        {"down", false, -1, {0, -230}, {-350, 350, 225, 550}},
    };
    // A fixed seed gives the same draws on each run, so a failure can be repeated.
    engine::Random::InitState(7);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (int draw = 0; draw < 20; ++draw) {
            Make(c.horizontal, c.ratio, Mode::RandomScroll, c.start);
            Step();
            const engine::Vector2 p = Position();
            EXPECT_GE(p.x, c.band.minX);
            EXPECT_LE(p.x, c.band.maxX);
            EXPECT_GE(p.y, c.band.minY);
            EXPECT_LE(p.y, c.band.maxY);
        }
    }
}

}  // namespace
