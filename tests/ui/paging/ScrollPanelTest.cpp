/*
 * Runs a scrolling band frame by frame and checks that it moves by direction times speed each
 * second, returns to its start once past the end, and stays put when a point is missing. Make
 * builds a band with its two points; the tests then step the world and read the band's height.
 */
#include "ui/paging/ScrollPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "LogCapture.h"
#include "PagingTest.h"

namespace {

class ScrollPanelTest : public pagingtest::PagingTest {
public:
    ScrollPanel* Make(int direction, int speed, float endHeight) {
        engine::GameObject* band = engine::RectTransform::CreateObject("Clouds");
        auto* panel = band->AddComponent<ScrollPanel>();
        panel->startPoint = engine::RectTransform::Of(engine::RectTransform::CreateObject("Start"));
        panel->endPoint = engine::RectTransform::Of(engine::RectTransform::CreateObject("End"));
        panel->endPoint->SetAnchoredPosition({0, endHeight});
        panel->direction = direction;
        panel->speed = speed;
        return panel;
    }
};

TEST_F(ScrollPanelTest, MovesAtDirectionTimesSpeedAndJumpsBackPastTheEnd) {
    struct Case {
        int direction;
        int speed;
        float endHeight;
        float turn;  // the height at which it goes back to the start
    };
    const Case cases[] = {
        {1, 60, 100.0f, 100.0f},
        {2, 30, 50.0f, 100.0f},  // upwards the end height counts direction times
        {-1, 60, -100.0f, -100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " speed " << c.speed);
        ScrollPanel* panel = Make(c.direction, c.speed, c.endHeight);
        Step();
        // Speed is per second and a frame lasts a sixtieth of one, so direction 2 at speed 30
        // gives 2 * 30 / 60 = 1 unit a frame.
        const float perFrame = static_cast<float>(c.direction * c.speed) / 60.0f;
        float previous = panel->GetTransform()->Position().y;
        float furthest = 0.0f;
        int jumps = 0;
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            const float y = panel->GetTransform()->Position().y;
            // The reset lands on exactly 0, and its long move back must stay out of the per-frame
            // check. A band that never moves keeps previous at 0, so it fails that check instead
            // of counting as a jump.
            if (y == 0.0f && previous != 0.0f) {
                ++jumps;
            } else {
                EXPECT_NEAR(y - previous, perFrame, 1e-3f);
            }
            furthest = c.direction > 0 ? std::max(furthest, y) : std::min(furthest, y);
            previous = y;
        }
        // At 1 unit a frame a lap of 100 takes about 100 frames, so 300 frames hold at least two
        // resets.
        EXPECT_GE(jumps, 2);
        EXPECT_NEAR(furthest, c.turn, std::abs(perFrame) + 1e-3f);
        engine::Object::DestroyImmediate(panel->GetGameObject());
    }
}

TEST_F(ScrollPanelTest, WithoutItsPointsItSaysSoAndStays) {
    testsupport::LogCapture log;
    ScrollPanel* panel = Make(1, 60, 100.0f);
    panel->endPoint = nullptr;
    Seconds(1);
    EXPECT_TRUE(log.Contains("ScrollPanel"));
    EXPECT_EQ(panel->GetTransform()->Position().y, 0.0f);
}

}  // namespace
