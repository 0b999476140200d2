/*
 * Moves a 2D point along linear, Catmull-Rom and Bezier paths and checks where it is after a given
 * number of frames. Waypoints leave out the start, which is the point's current position. Most
 * tests share the fixture's point through one helper; the curved cases build a world of their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace {

using engine::PathKind;
using tweentest::TweenFixture;
using tweentest::Vec2;

class PathTweenTest : public TweenFixture {
protected:
    Vec2 p{0, 0};
    // Starts a one-second linear-eased path on the fixture's point and returns the handle, so that
    // a test can still set options before the first step.
    engine::TweenHandle PathThrough(std::vector<Vec2> points, PathKind kind) {
        return tweens.Path<Vec2>([this] { return p; }, [this](const Vec2& v) { p = v; }, std::move(points), 1.0, kind)
            .SetEase(engine::Ease::Linear);
    }
};

TEST_F(PathTweenTest, LinearPathMovesAtAnEvenSpeed) {
    PathThrough({{1, 0}, {1, 1}}, PathKind::Linear);
    const struct {
        long long frames;
        float x, y;
    } checkpoints[] = {{15, 0.5f, 0}, {15, 1, 0}, {15, 1, 0.5f}, {15, 1, 1}};
    // The path from (0, 0) is 2 units long, so 15 frames cover 0.5 of it whichever segment they
    // fall on.
    for (const auto& c : checkpoints) {
        Step(c.frames);
        EXPECT_NEAR(p.x, c.x, 1e-4) << "frame " << Frame();
        EXPECT_NEAR(p.y, c.y, 1e-4) << "frame " << Frame();
    }
}

TEST_F(PathTweenTest, CurvedPathsPassTheirPointsAndEndOnTheLast) {
    struct Case {
        PathKind kind;
        std::vector<Vec2> points;
        Vec2 passes;  // a point the curve must come close to
    };
    // Bezier points come as control, control, end. From (0, 0) the middle of the curve is x = (3 *
    // 1 + 1) / 8 = 0.5 and y = (3 * 1 + 3 * 1) / 8 = 0.75.
    const Case cases[] = {
        {PathKind::CatmullRom, {{1, 1}, {2, 0}}, {1, 1}},
        {PathKind::CubicBezier, {{0, 1}, {1, 1}, {1, 0}}, {0.5f, 0.75f}},  // the symmetric arc's top
    };
    for (const auto& c : cases) {
        // A fresh world per case keeps one curve's tween from running on into the next.
        engine::World w;
        Vec2 v{0, 0};
        engine::TweenManager::Of(w)
            .Path<Vec2>([&] { return v; }, [&](const Vec2& x) { v = x; }, c.points, 1.0, c.kind, 20)
            .SetEase(engine::Ease::Linear);
        float closest = 1e9f;
        for (int i = 0; i < 60; ++i) {
            w.Step();
            // No frame has to land exactly on the point, so the closest approach is kept and
            // compared with a small tolerance.
            closest = std::min(closest, std::hypot(v.x - c.passes.x, v.y - c.passes.y));
        }
        EXPECT_LT(closest, 0.05f) << static_cast<int>(c.kind);
        EXPECT_NEAR(v.x, c.points.back().x, 1e-5);
        EXPECT_NEAR(v.y, c.points.back().y, 1e-5);
    }
}

TEST_F(PathTweenTest, RelativeWaypointsCountFromTheStart) {
    p = {10, 10};
    PathThrough({{1, 0}, {1, 1}}, PathKind::Linear).SetRelative();
    Step(60);
    EXPECT_NEAR(p.x, 11.0f, 1e-5);
    EXPECT_NEAR(p.y, 11.0f, 1e-5);
}

TEST_F(PathTweenTest, ABezierWithoutWholeSegmentsIsLoggedAndRunsStraight) {
    std::vector<std::string> logged;
    auto previous = engine::Log::SetSink([&](engine::Log::Level, std::string_view m) { logged.emplace_back(m); });
    // A cubic segment takes three points and there are two here, so the path falls back to
    // straight lines through them.
    PathThrough({{0, 1}, {1, 1}}, PathKind::CubicBezier);
    Step(30);
    // Put the old sink back before the ASSERT, which returns on failure: the sink writes to a
    // local vector that would be gone by then.
    engine::Log::SetSink(previous);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Bezier"), std::string::npos);
    EXPECT_NEAR(p.x, 0.0f, 1e-4);
    EXPECT_NEAR(p.y, 1.0f, 1e-4);
}

}  // namespace
