/*
 * Checks the easing functions as pure calculations, without a world or a tween. A table of
 * hand-worked points pins the formulas, and loops over the enum check what the eases share: end
 * points, clamping and names. The last test covers the Easing wrapper, which holds a named ease, a
 * function or a keyframe curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/KeyframeCurve.h"

namespace {

using engine::Ease;
using std::numbers::pi;

// One sample: the ease at time t, with its default parameters, must give the expected value.
struct EasePoint {
    Ease ease;
    double t;
    double expected;
};

// Values worked out from each family's formula (Back with overshoot 1.70158, Elastic with amplitude 1 and
// period 0.3, or 0.45 for InOut).
const EasePoint kEasePoints[] = {
    {Ease::Linear, 0.3, 0.3},
    {Ease::InSine, 0.5, 1.0 - std::cos(pi / 4.0)},
    {Ease::OutSine, 0.5, std::sin(pi / 4.0)},
    {Ease::InOutSine, 0.25, (1.0 - std::cos(pi / 4.0)) / 2.0},
    {Ease::InQuad, 0.3, 0.09},
    {Ease::OutQuad, 0.3, 0.51},
    {Ease::InOutQuad, 0.25, 0.125},
    {Ease::InOutQuad, 0.75, 0.875},
    {Ease::InCubic, 0.5, 0.125},
    {Ease::OutCubic, 0.5, 0.875},
    {Ease::InOutCubic, 0.25, 0.0625},
    {Ease::InOutCubic, 0.75, 0.9375},
    {Ease::InQuart, 0.5, 0.0625},
    {Ease::OutQuart, 0.5, 0.9375},
    {Ease::InOutQuart, 0.25, 0.03125},
    {Ease::InQuint, 0.5, 0.03125},
    {Ease::OutQuint, 0.5, 0.96875},
    {Ease::InOutQuint, 0.25, 0.015625},
    {Ease::InExpo, 0.5, 0.03125},
    {Ease::OutExpo, 0.5, 0.96875},
    {Ease::InOutExpo, 0.25, 0.015625},
    {Ease::InCirc, 0.5, 1.0 - std::sqrt(0.75)},
    {Ease::OutCirc, 0.5, std::sqrt(0.75)},
    {Ease::InOutCirc, 0.25, (1.0 - std::sqrt(0.75)) / 2.0},
    {Ease::InOutCirc, 0.75, (std::sqrt(0.75) + 1.0) / 2.0},
    {Ease::InBack, 0.5, 2.70158 * 0.125 - 1.70158 * 0.25},
    {Ease::OutBack, 0.5, 1.0 - 2.70158 * 0.125 + 1.70158 * 0.25},
    {Ease::InOutBack, 0.25, -0.09968184375},
    {Ease::InElastic, 0.5, -0.015625},
    {Ease::OutElastic, 0.5, 1.015625},
    {Ease::InOutElastic, 0.25, 0.011969444423734025},
    {Ease::InOutElastic, 0.75, 0.988030555576266},
    {Ease::InBounce, 0.5, 0.234375},
    {Ease::OutBounce, 0.5, 0.765625},
    {Ease::OutBounce, 0.2, 7.5625 * 0.04},
    {Ease::InOutBounce, 0.25, 0.1171875},
    {Ease::Flash, 0.4, 0.4},
};

TEST(EaseTest, MatchesEachFamilysFormula) {
    for (const auto& p : kEasePoints) {
        // For example InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875, and InBounce at 0.5 is 1 -
        // OutBounce(0.5) = 1 - 0.765625. The message names the ease, since a failure in a loop
        // does not show which row broke.
        EXPECT_NEAR(engine::EvaluateEase(p.ease, p.t), p.expected, 1e-9) << engine::EaseName(p.ease) << " at " << p.t;
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneAndClampsTime) {
    // Walks the enum by number, so it relies on Flash being the last value and on the numbering
    // having no gaps. An ease added after Flash would not be reached.
    for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(engine::EvaluateEase(ease, 0.0), 0.0, 1e-9) << engine::EaseName(ease);
        EXPECT_NEAR(engine::EvaluateEase(ease, 1.0), 1.0, 1e-9) << engine::EaseName(ease);
        // Exact comparison is right here: a time outside 0..1 has to give the very result of the
        // nearer end, not one close to it.
        EXPECT_EQ(engine::EvaluateEase(ease, -0.5), engine::EvaluateEase(ease, 0.0)) << engine::EaseName(ease);
        EXPECT_EQ(engine::EvaluateEase(ease, 1.5), engine::EvaluateEase(ease, 1.0)) << engine::EaseName(ease);
    }
}

TEST(EaseTest, ParametersChangeBackElasticAndFlash) {
    // Amount and period mean different things per family: overshoot for Back, amplitude and period
    // for Elastic, number of flashes and decay for Flash.
    struct Case {
        Ease ease;
        double amount, period, t, expected;
    };
    const Case cases[] = {
        {Ease::InBack, 0.0, 0.0, 0.5, 0.125},  // no overshoot: a plain cubic
        {Ease::OutElastic, 2.0, 0.5, 0.2, 1.4567727288213006},
        {Ease::Flash, 2.0, 0.0, 0.25, 0.5},  // two flashes: up and back to the start
        {Ease::Flash, 2.0, 0.0, 0.5, 1.0},
        {Ease::Flash, 2.0, 0.0, 1.0, 0.0},
        {Ease::Flash, 3.0, 1.0, 0.5, 0.75},  // decaying swings close in on the end value
        {Ease::Flash, 3.0, 0.0, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        // The OutElastic row works out as 1 + 2 * 2^-2 * sin(114 degrees) = 1.4568. An even flash
        // count ends back at 0 and an odd one at 1, which is why the end-point test above uses the
        // default parameters.
        EXPECT_NEAR(engine::EvaluateEase(c.ease, c.t, {c.amount, c.period}), c.expected, 1e-9)
            << engine::EaseName(c.ease) << " " << c.amount << "/" << c.period << " at " << c.t;
    }
}

TEST(EaseTest, NamesRoundTripAndParseIgnoresCase) {
    for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::ParseEase(engine::EaseName(ease)), ease);
    }
    EXPECT_EQ(engine::ParseEase("inoutcirc"), Ease::InOutCirc);
    // An unknown name gives an empty optional rather than falling back to the default ease.
    EXPECT_EQ(engine::ParseEase("Wobbly"), std::nullopt);
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST(EasingTest, DefaultIsOutQuadAndCustomCurvesAreUsedAsGiven) {
    EXPECT_EQ(engine::Easing().Kind(), Ease::OutQuad);
    // OutQuad at one half: 1 - 0.5^2 = 0.75.
    EXPECT_NEAR(engine::Easing().Evaluate(0.5), 0.75, 1e-12);
    const engine::Easing custom([](double t) { return t * 2.0; });
    EXPECT_TRUE(custom.IsCustom());
    EXPECT_DOUBLE_EQ(custom.Evaluate(0.75), 1.5);  // not clamped: a custom curve may overshoot
    // A keyed curve need not end at 1: this one peaks halfway and comes back to 0, and the wrapper
    // must not correct that.
    const engine::Easing keyed(engine::KeyframeCurve({{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.0}}));
    EXPECT_NEAR(keyed.Evaluate(0.5), 1.0, 1e-12);
    EXPECT_NEAR(keyed.Evaluate(1.0), 0.0, 1e-12);
}

}  // namespace
