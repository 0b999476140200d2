/*
 * Plays lists of sprites on a renderer and checks which frame is showing, when playback ends and
 * what happens without a renderer. The fixture names each sprite after its index, so a whole run
 * can be compared as a string of digits. Play modes are checked by calling Advance directly, and
 * finishing on the frame clock.
 */
#include "engine/animation/FrameAnimation.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

class FrameAnimationTest : public testsupport::WorldTest {
protected:
    FrameAnimation* Make(FrameAnimation::Mode mode, int frames, int turns = 0) {
        auto* object = GameObject::Create("flag");
        // The object stays inactive until frames, rate and mode are set, so that activation starts
        // playback with the full setup; tests read the first frame straight after this method
        // returns.
        object->SetActive(false);
        // Each call points the fixture at the newest renderer, so Shown() describes the animation
        // made last.
        renderer = object->AddComponent<SpriteRenderer>();
        auto* animation = object->AddComponent<FrameAnimation>();
        for (int i = 0; i < frames; ++i) {
            animation->frames.push_back(
                std::make_shared<Sprite>(nullptr, Rect{}, Vector2{}, 100.0f, std::to_string(i)));
        }
        animation->framesPerSecond = 10.0;
        animation->mode = mode;
        animation->pingPongTurns = turns;
        object->SetActive(true);
        return animation;
    }
    std::string Shown() const { return renderer->GetSprite() ? renderer->GetSprite()->Name() : "-"; }

    SpriteRenderer* renderer = nullptr;
};

TEST_F(FrameAnimationTest, FramesFollowTheModeOverTime) {
    struct Case {
        FrameAnimation::Mode mode;
        int turns;
        std::string expected;  // the frame shown at each tenth of a second from 0 to 1.1 s
    };
    // With four frames, one ping-pong turn is 0 1 2 3 2 1, and the end frames are not repeated.
    // Zero turns goes on without end, while one turn comes to rest on frame 0.
    const Case cases[] = {
        {FrameAnimation::Mode::Once, 0, "012333333333"},
        {FrameAnimation::Mode::Loop, 0, "012301230123"},
        {FrameAnimation::Mode::PingPong, 0, "012321012321"},
        {FrameAnimation::Mode::PingPong, 1, "012321000000"},
    };
    for (const Case& c : cases) {
        FrameAnimation* animation = Make(c.mode, 4, c.turns);
        std::string seen = Shown();
        // The first digit was read before any time passed, so eleven advances complete the twelve.
        for (int i = 1; i < 12; ++i) {
            animation->Advance(0.1);
            seen += Shown();
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.mode) << " turns " << c.turns;
    }
}

TEST_F(FrameAnimationTest, AOncePlayFinishesOnceAndStops) {
    FrameAnimation* animation = Make(FrameAnimation::Mode::Once, 3);
    int finished = 0;
    animation->onFinished.Add([&] { ++finished; });
    EXPECT_DOUBLE_EQ(animation->CycleDuration(), 0.3);
    Step(17);  // 0.27 s after the first Update: not yet
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(animation->IsPlaying());
    // 26 steps after the first Update make about 0.43 s, past the 0.3 s cycle.
    Step(10);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(Shown(), "2");
    Step(30);
    EXPECT_EQ(finished, 1);

    animation->Play();
    EXPECT_EQ(Shown(), "0") << "Play starts over";
    // Stop leaves the current frame showing, so half a second later it is still the first one.
    animation->Stop();
    Step(30);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(FrameAnimationTest, WithoutARendererItStopsWithOneLine) {
    testsupport::LogCapture log;
    auto* object = GameObject::Create("bare");
    auto* animation = object->AddComponent<FrameAnimation>();
    animation->frames.push_back(nullptr);
    animation->Play();
    // Play and Advance both run without a renderer, but the problem is logged once and playback
    // ends.
    animation->Advance(1.0);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
