#include "ui/hints/BlinkerAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "HintTest.h"
#include "LogCapture.h"

namespace {

class BlinkerAnimationTest : public hinttest::HintTest {
public:
    // Which of the four lamps show, as "0123" with "-" for a hidden one.
    std::string Lamps() const {
        std::string shown;
        for (int i = 0; i < 4; ++i) shown += Child(lights, i)->ActiveSelf() ? static_cast<char>('0' + i) : '-';
        return shown;
    }
    engine::GameObject* lights = nullptr;
};

TEST_F(BlinkerAnimationTest, AlternatesTheTwoPairsEveryStepBackAndForth) {
    lights = MakeRow("Lights", 4);
    lights->AddComponent<BlinkerAnimation>();
    Step();  // Start: the sequence begins
    // The timeline: wait, first picture at 0.15 s, second at 0.30 s, wait to 0.45 s; then the same
    // backwards (the second again at 0.60 s, the first at 0.75 s), then forwards again from 0.90 s.
    struct Sample {
        double at;
        const char* lamps;
    };
    const Sample samples[] = {{0.10, "0123"}, {0.20, "0--3"}, {0.40, "-12-"}, {0.70, "-12-"},
                              {0.80, "0--3"}, {1.00, "0--3"}, {1.10, "0--3"}, {1.25, "-12-"}};
    double now = 1.0 / 60;
    for (const Sample& sample : samples) {
        Seconds(sample.at - now);
        now = sample.at;
        EXPECT_EQ(Lamps(), sample.lamps) << "at " << sample.at << " s";
    }
}

TEST_F(BlinkerAnimationTest, FewerThanFourLampsAreReportedAndLeftAlone) {
    testsupport::LogCapture log;
    lights = MakeRow("Lights", 3);
    lights->AddComponent<BlinkerAnimation>();
    Seconds(1);
    EXPECT_TRUE(log.Contains("BlinkerAnimation"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Child(lights, i)->ActiveSelf());
}

}  // namespace
