/*
 * Swipes that pull the film strip up or push it down are checked here, and so is the fading of the
 * bar. Classify turns a drag vector into a decision without any world. The fixture then sends real
 * drags through a strip joined to a VideoPanel, whose visibility decides whether swipes count.
 * Strip and bar both go away again by themselves, so the tests wait in stages for the movement and
 * then for the time it stays.
 */
#include "media/videos/FilmStripController.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "media/videos/VideoPanel.h"

namespace {

using Swipe = FilmStripController::Swipe;

TEST(FilmStripSwipeTest, OnlyAnUpwardSwipePullsTheStripUpAndADownwardOnePushesItDown) {
    struct Case {
        engine::Vector2 raw;
        Swipe result;
    };
    // Direction is judged on the vector scaled to length 1. Down and a little left, (-90, -200),
    // scales to about (-0.41, -0.91) and hides the strip; (-300, -100) scales to about (-0.95,
    // -0.32), too far sideways. Upwards is more lenient: a leftward swipe counts with a rise of
    // over 10 pixels.
    const Case cases[] = {
        {{0, 0}, Swipe::None},            // a tap
        {{300, 40}, Swipe::None},         // mostly rightwards, even with a rise
        {{300, -200}, Swipe::None},       // rightwards and down
        {{-300, 11}, Swipe::ShowStrip},   // leftwards with more than 10 px up
        {{-300, 10}, Swipe::None},        // exactly 10 px is not enough
        {{0, 200}, Swipe::ShowStrip},     // straight up
        {{100, 100}, Swipe::None},        // up and right: x = 0.71 is mostly rightwards
        {{0, -200}, Swipe::HideStrip},    // straight down
        {{-90, -200}, Swipe::HideStrip},  // down, a little leftwards
        {{-300, -100}, Swipe::None},      // mostly leftwards and down
        {{-300, 0}, Swipe::None},         // straight left
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilmStripController::Classify(c.raw), c.result) << c.raw.x << ", " << c.raw.y;
    }
}

class FilmStripControllerTest : public testsupport::WorldTest {
protected:
    FilmStripControllerTest() {
        auto* root = engine::GameObject::Create("root");
        // The root stays inactive until the strip's container, button, panel and position are set,
        // so its components do not start with empty fields. The step after activation lets them
        // start.
        root->SetActive(false);
        panel = engine::GameObject::Create("VideoPanel", root->GetTransform())->AddComponent<VideoPanel>();
        auto* stripObject = engine::RectTransform::CreateObject("FilmStrip", root->GetTransform());
        stripObject->AddComponent<engine::CanvasGroup>();
        strip = stripObject->AddComponent<FilmStripController>();
        strip->filmStripContainer = stripObject->GetComponent<engine::RectTransform>();
        strip->closeButton = engine::GameObject::Create("Close", root->GetTransform());
        strip->videoPanel = panel;
        strip->showPos = 300;
        root->SetActive(true);
        Step();
    }

    // Both belong to the objects made in the constructor; the fixture just points at them.
    VideoPanel* panel;
    FilmStripController* strip;
};

TEST_F(FilmStripControllerTest, AnUpwardSwipePullsTheStripUpForNineSecondsThenItGoesBack) {
    // The resting place is noted in world coordinates before the drag, to compare with once the
    // strip has gone back.
    const auto rest = strip->filmStripContainer->GetTransform()->Position();
    // The drag is (-40, 220): upwards with a slight lean to the left, which Classify takes as
    // ShowStrip.
    Drag({640, 200}, {600, 420});
    Seconds(0.6);
    EXPECT_FLOAT_EQ(strip->filmStripContainer->AnchoredPosition().y, 300.0f);
    EXPECT_TRUE(strip->closeButton->ActiveSelf());
    EXPECT_FLOAT_EQ(strip->activeDuration, FilmStripController::kPulledUpSeconds);
    // With the 0.6 seconds before, 9.6 have passed: the nine seconds are over and the way back has
    // had time to finish.
    Seconds(9.0);
    EXPECT_FALSE(strip->closeButton->ActiveSelf());
    EXPECT_FLOAT_EQ(strip->activeDuration, FilmStripController::kPushedDownSeconds);
    EXPECT_NEAR(strip->filmStripContainer->GetTransform()->Position().y, rest.y, 1e-3);
}

TEST_F(FilmStripControllerTest, SwipesCountOnlyWhileThePlayingViewShows) {
    panel->GetGameObject()->SetActive(false);
    // Straight up by 220 would show the strip if the panel were visible, so the hidden panel alone
    // is what stops it.
    Drag({640, 200}, {640, 420});
    Seconds(0.6);
    EXPECT_FALSE(strip->closeButton->ActiveSelf());
    EXPECT_FLOAT_EQ(strip->filmStripContainer->AnchoredPosition().y, 0.0f);
}

TEST_F(FilmStripControllerTest, TheBarFadesInAfterItsShowAndOutAfterItsTime) {
    auto* group = strip->GetGameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0.0f);
    strip->SetControlBar(true);
    Seconds(0.6);
    EXPECT_EQ(group->Alpha(), 1.0f);
    // Blocking goes with visibility: a faded-out bar must not catch taps meant for what lies
    // beneath it.
    EXPECT_TRUE(group->BlocksRaycasts());
    // 5.5 seconds cover what is left of the bar's time, and 0.6 the fade out.
    Seconds(5.5 + 0.6);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
}

}  // namespace
