#pragma once

// Input: the mouse, touches, keys, virtual buttons and axes of one world, as code polls them each frame.
//
// - Devices: with SDL's video subsystem up, SDL events are pumped at the start of each frame
//   (FramePhase::Input). Tests and scripts inject the same events through Inject*; an injected event takes
//   effect at the next frame's input phase, exactly as a device event would.
// - Coordinates: screen pixels from the bottom-left, Y up. SDL window coordinates are flipped with the
//   screen's height (InjectSdlEvent does this for pushed SDL events).
// - The mouse acts as one finger: while its left button is held it is a touch (fromMouse set). With
//   multi-touch off (Application::SetMultiTouchEnabled(false)) only the first finger counts.
// - A press and release of one pointer (or a key) never share a frame: the release waits for the next one,
//   so a quick tap is always seen.
// - The back key is "escape" (the Android back key maps to it). Buttons: "Fire1" (left mouse, first touch or
//   left ctrl), "Cancel" (escape), "Submit" (return). Axes "Horizontal" and "Vertical" read -1, 0 or 1 from
//   the arrows (InputBindings.h holds the table).
// - Window focus lost or minimised pauses the application, regained or restored resumes it; the close
//   button asks Application::Quit.
// - Pointer blockers (an ad overlay): while any says so, no touch, mouse button or Fire1 press reads as
//   held, so nothing downstream (the event system, collider messages, polling code) sees the pointer.
// - Typed text (SDL text events) collects in InputString() for the frame, for text fields to read.
// Does not: text composition (input methods), gamepads, accelerometer, right and middle buttons beyond
// GetMouseButton.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/WorldHookId.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {
class World;
}  // namespace engine

union SDL_Event;

namespace engine {

class Input {
public:
    using HookId = std::uint64_t;

    explicit Input(World& world);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The current world's input (made on first use); nullptr without a world.
    static Input* Current();

    // Keys by name, without case ("escape", "a", "up").
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool BackKeyDown() const { return GetKeyDown("escape"); }
    // Text typed this frame (UTF-8), for text fields.
    const std::string& InputString() const { return typed_; }

    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetAxis(std::string_view name) const;  // no smoothing: GetAxisRaw's value
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }

    // Mouse buttons 0 (left), 1 (right), 2 (middle).
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // The mouse, or the first finger where the fingers are all there is; (0, 0) before any pointer.
    Vector2 MousePosition() const { return mousePosition_; }
    bool MousePresent() const { return mousePresent_; }
    Vector2 MouseScrollDelta() const { return scrollDelta_; }

    int TouchCount() const { return static_cast<int>(Touches().size()); }
    // Index 0..TouchCount()-1; out of range gives an ended touch at (0, 0) and one log line.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const;

    // Injection: in engine screen coordinates, or as SDL delivers them.
    void Inject(InputEvent event);
    void InjectMouseMove(Vector2 position);
    void InjectMouseDown(Vector2 position, int button = 0);
    void InjectMouseUp(Vector2 position, int button = 0);
    void InjectScroll(Vector2 delta);
    void InjectTouchDown(long long finger, Vector2 position);
    void InjectTouchMove(long long finger, Vector2 position);
    void InjectTouchUp(long long finger, Vector2 position);
    void InjectKeyDown(std::string_view name);
    void InjectKeyUp(std::string_view name);
    void InjectText(std::string_view utf8);
    void InjectSdlEvent(const SDL_Event& event);

    // Runs at the start of each input phase, before the queued events apply (the script player feeds here).
    HookId AddFeeder(std::function<void()> feeder);
    void RemoveFeeder(HookId id);

    HookId AddPointerBlocker(std::function<bool()> blocked);
    void RemovePointerBlocker(HookId id);
    bool PointerBlocked() const;

    // Off: SDL's queue is left alone even with a video subsystem (a test that reads it itself).
    void SetSdlPumpEnabled(bool enabled) { sdlPump_ = enabled; }

private:
    struct Contact {
        long long source;
        int fingerId;
        Vector2 position;
        Vector2 previous;
        TouchPhase phase;
        bool changedThisFrame;
    };

    void OnInputPhase();
    void BeginFrame();
    void PumpSdl();
    // False when the event must wait for the next frame (its pointer or key already changed in this one).
    bool Apply(const InputEvent& event);
    bool ApplyPointer(const InputEvent& event);
    Contact* FindContact(long long source);
    int FreeFingerId() const;
    void RebuildTouches();
    bool ButtonByKeys(std::string_view name, bool (Input::*test)(std::string_view) const) const;
    bool PrimaryPointerPhase(TouchPhase phase) const;

    World& world_;
    WorldHookId hook_;
    std::vector<InputEvent> pending_;
    std::unordered_set<std::string> keysHeld_, keysDown_, keysUp_, keysChanged_;
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::array<bool, 3> mouseChanged_{};
    Vector2 mousePosition_{};
    bool mousePresent_ = false;
    Vector2 scrollDelta_{};
    std::string typed_;
    std::vector<Contact> contacts_;
    std::vector<Touch> touches_;
    std::vector<std::pair<HookId, std::function<void()>>> feeders_;
    std::vector<std::pair<HookId, std::function<bool()>>> blockers_;
    HookId nextHookId_ = 1;
    bool sdlPump_ = true;
};

}  // namespace engine
