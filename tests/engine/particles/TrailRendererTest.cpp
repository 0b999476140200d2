/*
 * Checks a trail by dragging its object in small moves, one frame per move, and looking at the
 * stored points and at the drawn pixels. SetUp leaves a red trail half a unit wide on a brush at x
 * = -3, already stepped once so that the component has started.
 */
#include "engine/particles/TrailRenderer.h"

#include <gtest/gtest.h>

#include "ScreenProbe.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using particletest::kBlack;
using particletest::kRed;

class TrailRendererTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        auto* brush = GameObject::Create("brush");
        brush->GetTransform()->SetPosition({-3, 0, 0});
        trail = brush->AddComponent<TrailRenderer>();
        trail->SetWidth(0.5f);
        trail->startColor = trail->endColor = Color::Red();
        Step();  // Start
    }
    // Moves the brush by `delta` before each of `frames` frames.
    void Drag(Vector3 delta, int frames) {
        for (int i = 0; i < frames; ++i) {
            trail->GetTransform()->Translate(delta, true);
            Step();
        }
    }

    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsFollowTheObjectAtTheMinimumDistanceAndExpire) {
    trail->Clear();
    trail->time = 0.5;
    trail->minVertexDistance = 0.25f;
    Drag({0.1f, 0, 0}, 60);
    const float head = trail->GetTransform()->Position().x;
    ASSERT_GE(trail->PositionCount(), 2);
    for (int i = 1; i < trail->PositionCount(); ++i) {
        // At 0.1 units a frame, two moves fall short of 0.25 and the third passes it. The small
        // allowance is for float rounding.
        EXPECT_GE(trail->GetPosition(i).x - trail->GetPosition(i - 1).x, 0.25f - 1e-4f);
    }
    // Half a second is 30 frames at 60 a second, so the oldest point is about 30 moves back; the
    // 31st is slack for one frame.
    EXPECT_GE(trail->GetPosition(0).x, head - 0.1f * 31) << "nothing older than half a second";
    EXPECT_LE(trail->GetPosition(trail->PositionCount() - 1).x, head);

    trail->emitting = false;
    // The brush still moves, but 40 frames outlast the 30-frame lifetime, so with emission off the
    // old points run out and none replace them.
    Drag({0.1f, 0, 0}, 40);
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(TrailRendererTest, TheTrailIsDrawnBehindTheObjectUntilItFades) {
    particletest::ScreenProbe screen(world);
    trail->time = 1.0;
    Drag({0.1f, 0, 0}, 30);  // from -3 to 0
    screen.Capture();
    EXPECT_EQ(screen.At({-1.5f, 0}), kRed);
    // The trail reaches 0.25 units either side of its centre line, so 0.5 above it is background.
    EXPECT_EQ(screen.At({-1.5f, 0.5f}), kBlack);
    EXPECT_EQ(screen.At({1.0f, 0}), kBlack);
    // 90 frames are 1.5 seconds, against a lifetime of 1.
    Step(90);  // standing still past the lifetime
    EXPECT_EQ(screen.CaptureAt({-1.5f, 0}), kBlack);
}

}  // namespace
}  // namespace engine
