/*
 * Feeds the input service through a stepped world and checks what a frame then sees. Events are
 * injected directly or pushed onto SDL's queue, and a Step turns them into touches, mouse and key
 * states, named buttons, axes and typed text. Down and up edges last one frame while held states
 * last until the release, so the number of Step calls between an injection and a check is part of
 * what is tested.
 */
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/render/Screen.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;

class InputTest : public testsupport::WorldTest {
protected:
    // Base classes are built before members, so the base fixture's world exists when this
    // reference is bound.
    engine::Input& input = world.Service<engine::Input>();
};

TEST_F(InputTest, AnSdlClickAtWindowTenTenArrivesAtTenHeightMinusTen) {
    // SDL counts y down from the top and the engine counts it up from the bottom, so this height
    // gives the expected 600 - 10 = 590.
    world.Service<engine::Screen>().SetResolution(800, 600);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Drops whatever is already queued, so that the click pushed below is the one this frame
    // reads.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = 10;
    event.button.y = 10;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    Step();
    // A failing ASSERT returns from the test at once, so the subsystem is released before the
    // touch count is checked.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{10, 590}));
    EXPECT_TRUE(input.GetTouch(0).fromMouse);
    EXPECT_EQ(input.MousePosition(), (Vector2{10, 590}));
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST_F(InputTest, TouchPhasesAndDeltasFollowTheFingerFrameByFrame) {
    input.InjectTouchDown(3, {100, 100});
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // The source number 3 only matches later events to this touch; readers get the lowest free id
    // instead, here 0.
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.InjectTouchMove(3, {110, 95});
    // Both moves fall into one frame, so the delta runs from the last frame's position to the
    // final one: (120 - 100, 90 - 100) = (20, -10).
    input.InjectTouchMove(3, {120, 90});
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{20, -10}));
    EXPECT_TRUE(input.GetButton("Fire1"));
    input.InjectTouchUp(3, {120, 90});
    Step();
    // A released touch stays listed for one frame so that its Ended phase can be seen, and the
    // next Step removes it.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetButton("Fire1"));
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    input.InjectTouchDown(1, {5, 5});
    // A release that shares a frame with its own press is held back, or the press would never be
    // seen. The order is touch down on the first frame, touch up and key down on the second, key
    // up on the third.
    input.InjectTouchUp(1, {5, 5});
    input.InjectKeyDown("escape");
    input.InjectKeyUp("escape");
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // The key events queued behind the finger's wait with it, in order.
    EXPECT_TRUE(input.GetKeyDown("escape"));
    Step();
    EXPECT_TRUE(input.GetKeyUp("escape"));
}

TEST_F(InputTest, FingersGetTheLowestFreeIdsAndMultiTouchOffKeepsOnlyTheFirst) {
    input.InjectTouchDown(10, {1, 1});
    input.InjectTouchDown(20, {2, 2});
    Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    input.InjectTouchUp(10, {1, 1});
    // The first frame shows finger 10 as Ended and the second drops it, which frees id 0. Finger
    // 20 keeps id 1, and the new finger is listed behind it: the list follows arrival, not id.
    Step(2);
    input.InjectTouchDown(30, {3, 3});
    Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);  // the freed id comes back

    world.Service<engine::Application>().SetMultiTouchEnabled(false);
    input.InjectTouchUp(20, {2, 2});
    input.InjectTouchUp(30, {3, 3});
    Step(2);
    input.InjectTouchDown(40, {4, 4});
    input.InjectTouchDown(50, {5, 5});
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{4, 4}));
    // Finger 50 was turned away when it landed, so its move and release must not disturb the touch
    // of finger 40.
    input.InjectTouchMove(50, {9, 9});
    input.InjectTouchUp(50, {9, 9});
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, KeysButtonsAndAxesByName) {
    // Key names match whatever their case: "Escape" is read back as "escape" and "u" as "U".
    input.InjectKeyDown("Escape");
    input.InjectKeyDown("right");
    input.InjectKeyDown("u");
    Step();
    EXPECT_TRUE(input.GetKeyDown("escape"));
    EXPECT_TRUE(input.BackKeyDown());
    EXPECT_TRUE(input.GetButtonDown("Cancel"));
    EXPECT_TRUE(input.GetKeyDown("U"));
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
    Step();
    EXPECT_FALSE(input.GetKeyDown("escape"));
    EXPECT_TRUE(input.GetKey("escape"));
    input.InjectKeyDown("left");
    input.InjectKeyUp("escape");
    Step();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);  // both arrows held
    EXPECT_TRUE(input.GetButtonUp("Cancel"));
    EXPECT_FALSE(input.GetKey("escape"));
    EXPECT_FALSE(input.GetButton("NoSuchButton"));
    EXPECT_EQ(input.GetAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputTest, TypedTextCollectsForOneFrame) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "\xc3\xa9t", sizeof(typed.text.text));
    input.InjectSdlEvent(typed);
    // Text from SDL and text injected directly join one string in order of arrival.
    input.InjectText("!");
    Step();
    EXPECT_EQ(input.InputString(), "\xc3\xa9t!");
    Step();
    EXPECT_EQ(input.InputString(), "");
}

TEST_F(InputTest, WindowEventsPauseResumeAndQuit) {
    auto& app = world.Service<engine::Application>();
    const struct {
        engine::InputEvent::Kind kind;
        bool paused;
    } steps[] = {{engine::InputEvent::Kind::FocusLost, true},
                 {engine::InputEvent::Kind::FocusGained, false},
                 {engine::InputEvent::Kind::Minimized, true},
                 {engine::InputEvent::Kind::Restored, false}};
    for (const auto& s : steps) {
        engine::InputEvent event;
        event.kind = s.kind;
        input.Inject(event);
        Step();
        EXPECT_EQ(app.IsPaused(), s.paused);
    }
    EXPECT_FALSE(app.QuitRequested());
    engine::InputEvent close;
    close.kind = engine::InputEvent::Kind::CloseRequested;
    input.Inject(close);
    Step();
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(InputTest, APointerBlockerHidesPressesButNotKeys) {
    bool blocked = true;
    // The callback is asked when input is read, not when the press arrives, so changing the flag
    // below takes effect without another Step.
    const auto id = input.AddPointerBlocker([&] { return blocked; });
    input.InjectMouseDown({50, 50});
    input.InjectKeyDown("escape");
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetButtonDown("Fire1"));
    EXPECT_TRUE(input.BackKeyDown());
    blocked = false;
    EXPECT_EQ(input.TouchCount(), 1);  // the mouse is still held underneath
    // Blocking again before the removal proves that the count of 1 comes from the blocker being
    // gone.
    blocked = true;
    input.RemovePointerBlocker(id);
    EXPECT_EQ(input.TouchCount(), 1);
}

TEST_F(InputTest, OutOfRangeTouchIsAnEndedTouchAndALogLineNotACrash) {
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(-1).position, (Vector2{0, 0}));
}

}  // namespace
