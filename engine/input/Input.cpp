/*
 * Collects input events in a queue and turns them, once a frame, into state that other code polls.
 * The Inject methods only append to pending_; OnInputPhase, hooked to FramePhase::Input, clears
 * the last frame's changes, runs the feeders, pumps SDL, applies the queue in order and rebuilds
 * touches_. When an event would change the same key, button or contact twice in a frame, it and
 * all events behind it wait for the next frame, so a quick press and release still shows as a down
 * and then an up. Pointer blockers are asked at query time and hide pointer state without stopping
 * its tracking.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputBindings.h"
#include "engine/input/KeyNames.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// The button indexes the mouse state arrays directly, so the range is tested before each access.
bool ValidButton(int button) { return button >= 0 && button < 3; }

}  // namespace

Input::Input(World& world) : world_(world) {
    hook_ = world_.AddPhaseHook(FramePhase::Input, [this] { OnInputPhase(); });
}

// The hook captures this, so it must not outlive the object.
Input::~Input() { world_.RemovePhaseHook(hook_); }

Input* Input::Current() {
    World* world = World::Current();
    return world ? &world->Service<Input>() : nullptr;
}

// Inject normalises key names the same way, so both sides of the lookup agree on spelling.
bool Input::GetKey(std::string_view name) const { return keysHeld_.contains(KeyNames::Normalize(name)); }
bool Input::GetKeyDown(std::string_view name) const { return keysDown_.contains(KeyNames::Normalize(name)); }
bool Input::GetKeyUp(std::string_view name) const { return keysUp_.contains(KeyNames::Normalize(name)); }

// One matching key is enough. The test argument selects held, down or up, which lets the three
// button queries share this walk; empty entries in the key list are skipped.
bool Input::ButtonByKeys(std::string_view name, bool (Input::*test)(std::string_view) const) const {
    for (const ButtonBinding& binding : kButtonBindings) {
        if (binding.name != name) continue;
        for (std::string_view key : binding.keys) {
            if (!key.empty() && (this->*test)(key)) return true;
        }
    }
    return false;
}

// The primary pointer is the front of the list, which is the oldest contact still tracked. Going
// through Touches() makes this false while pointers are blocked.
bool Input::PrimaryPointerPhase(TouchPhase phase) const {
    const auto& touches = Touches();
    return !touches.empty() && touches.front().phase == phase;
}

namespace {

const ButtonBinding* FindButton(std::string_view name) {
    for (const ButtonBinding& binding : kButtonBindings) {
        if (binding.name == name) return &binding;
    }
    return nullptr;
}

void ReportUnknown(std::string_view what, std::string_view name) {
    Log::Warning("input: no " + std::string(what) + " named \"" + std::string(name) + "\"");
}

}  // namespace

bool Input::GetButton(std::string_view name) const {
    const ButtonBinding* binding = FindButton(name);
    if (!binding) {
        ReportUnknown("button", name);
        return false;
    }
    if (binding->primaryPointer) {
        const auto& touches = Touches();
        // A lifted contact stays listed for one frame as Ended, and must not count as held in it.
        if (!touches.empty() && touches.front().phase != TouchPhase::Ended) return true;
    }
    return ButtonByKeys(name, &Input::GetKey);
}

bool Input::GetButtonDown(std::string_view name) const {
    const ButtonBinding* binding = FindButton(name);
    if (!binding) {
        ReportUnknown("button", name);
        return false;
    }
    if (binding->primaryPointer && PrimaryPointerPhase(TouchPhase::Began)) return true;
    return ButtonByKeys(name, &Input::GetKeyDown);
}

bool Input::GetButtonUp(std::string_view name) const {
    const ButtonBinding* binding = FindButton(name);
    if (!binding) {
        ReportUnknown("button", name);
        return false;
    }
    if (binding->primaryPointer && PrimaryPointerPhase(TouchPhase::Ended)) return true;
    return ButtonByKeys(name, &Input::GetKeyUp);
}

float Input::GetAxis(std::string_view name) const {
    for (const AxisBinding& axis : kAxisBindings) {
        if (axis.name != name) continue;
        // Opposite keys cancel out: both held gives 1 - 1 = 0, and only the negative one gives 0 -
        // 1 = -1.
        return (GetKey(axis.positiveKey) ? 1.0f : 0.0f) - (GetKey(axis.negativeKey) ? 1.0f : 0.0f);
    }
    ReportUnknown("axis", name);
    return 0.0f;
}

// mouseHeld_ is still updated while blocked, so a button pressed under a blocker and kept down
// reads as held once the blocker lets go.
bool Input::GetMouseButton(int button) const { return ValidButton(button) && !PointerBlocked() && mouseHeld_[button]; }
bool Input::GetMouseButtonDown(int button) const {
    return ValidButton(button) && !PointerBlocked() && mouseDown_[button];
}
bool Input::GetMouseButtonUp(int button) const { return ValidButton(button) && !PointerBlocked() && mouseUp_[button]; }

const std::vector<Touch>& Input::Touches() const {
    // The result is a reference, so the blocked case needs an empty list that outlives the call.
    // The other list, touches_, is refilled in each input phase, so callers should not keep
    // elements of it across frames.
    static const std::vector<Touch> kNone;
    return PointerBlocked() ? kNone : touches_;
}

const Touch& Input::GetTouch(int index) const {
    // A bad index gives a touch that is already Ended, so a caller does not take it for a live
    // finger.
    static const Touch kMissing{0, {}, {}, TouchPhase::Ended, false};
    const auto& touches = Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("input: no touch " + std::to_string(index) + " of " + std::to_string(touches.size()));
        return kMissing;
    }
    return touches[static_cast<std::size_t>(index)];
}

void Input::Inject(InputEvent event) {
    // For Text events key carries the typed characters, which must stay exactly as entered.
    if (event.kind != InputEvent::Kind::Text) event.key = KeyNames::Normalize(event.key);
    pending_.push_back(std::move(event));
}

void Input::InjectMouseMove(Vector2 position) {
    Inject({InputEvent::Kind::PointerMove, InputEvent::kMouseSource, 0, position, {}, {}});
}
void Input::InjectMouseDown(Vector2 position, int button) {
    Inject({InputEvent::Kind::PointerDown, InputEvent::kMouseSource, button, position, {}, {}});
}
void Input::InjectMouseUp(Vector2 position, int button) {
    Inject({InputEvent::Kind::PointerUp, InputEvent::kMouseSource, button, position, {}, {}});
}
// The source is only a filler for scroll, key and text events; Apply does not read it for them.
void Input::InjectScroll(Vector2 delta) {
    Inject({InputEvent::Kind::Scroll, InputEvent::kMouseSource, 0, {}, delta, {}});
}
void Input::InjectTouchDown(long long finger, Vector2 position) {
    // Negative finger numbers become 0. The move and up calls clamp in the same way, so one
    // finger's events all reach the same contact.
    Inject({InputEvent::Kind::PointerDown, std::max(finger, 0LL), 0, position, {}, {}});
}
void Input::InjectTouchMove(long long finger, Vector2 position) {
    Inject({InputEvent::Kind::PointerMove, std::max(finger, 0LL), 0, position, {}, {}});
}
void Input::InjectTouchUp(long long finger, Vector2 position) {
    Inject({InputEvent::Kind::PointerUp, std::max(finger, 0LL), 0, position, {}, {}});
}
void Input::InjectKeyDown(std::string_view name) {
    Inject({InputEvent::Kind::KeyDown, InputEvent::kMouseSource, 0, {}, {}, std::string(name)});
}
void Input::InjectKeyUp(std::string_view name) {
    Inject({InputEvent::Kind::KeyUp, InputEvent::kMouseSource, 0, {}, {}, std::string(name)});
}

void Input::InjectText(std::string_view utf8) {
    Inject({InputEvent::Kind::Text, InputEvent::kMouseSource, 0, {}, {}, std::string(utf8)});
}

void Input::InjectSdlEvent(const SDL_Event& event) {
    const Screen& screen = world_.Service<Screen>();
    // Events for which the translator returns nothing are dropped.
    if (auto translated = SdlInputTranslator::Translate(event, screen.Width(), screen.Height()))
        Inject(std::move(*translated));
}

Input::HookId Input::AddFeeder(std::function<void()> feeder) {
    // Feeders and blockers draw from the same counter, so an id belongs to one list only and
    // passing it to the other remove method does nothing.
    feeders_.emplace_back(nextHookId_, std::move(feeder));
    return nextHookId_++;
}

void Input::RemoveFeeder(HookId id) {
    std::erase_if(feeders_, [id](const auto& entry) { return entry.first == id; });
}

Input::HookId Input::AddPointerBlocker(std::function<bool()> blocked) {
    blockers_.emplace_back(nextHookId_, std::move(blocked));
    return nextHookId_++;
}

void Input::RemovePointerBlocker(HookId id) {
    std::erase_if(blockers_, [id](const auto& entry) { return entry.first == id; });
}

// Runs on every pointer query and stops at the first blocker that returns true, so a blocker
// cannot count on being called. It must not make a pointer query itself, as that would come back
// here without end.
bool Input::PointerBlocked() const {
    return std::any_of(blockers_.begin(), blockers_.end(),
                       [](const auto& entry) { return entry.second && entry.second(); });
}

void Input::OnInputPhase() {
    BeginFrame();
    // A feeder may remove itself (a finished script), so walk a copy.
    auto feeders = feeders_;
    // At this point the key and button changes are cleared, but touches_ still holds the last
    // frame's list until RebuildTouches.
    for (auto& [id, feeder] : feeders) {
        if (feeder) feeder();
    }
    // Events from feeders are queued ahead of the SDL events of the same frame.
    PumpSdl();
    // Stops at the first event that has to wait instead of skipping it, which keeps the order.
    // Down, up, down of one key queued together take three frames: down, then up, then down.
    std::size_t applied = 0;
    while (applied < pending_.size() && Apply(pending_[applied])) ++applied;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
    // Movement is judged after all events, so several moves merge into one and a contact that
    // returns to its start stays Stationary. Began and Ended are left alone, even if the position
    // changed too.
    for (Contact& contact : contacts_) {
        if (contact.phase == TouchPhase::Stationary && !(contact.position == contact.previous))
            contact.phase = TouchPhase::Moved;
    }
    RebuildTouches();
}

// Resets what lasts one frame; keysHeld_ and mouseHeld_ carry over.
void Input::BeginFrame() {
    keysDown_.clear();
    keysUp_.clear();
    keysChanged_.clear();
    mouseDown_ = {};
    mouseUp_ = {};
    mouseChanged_ = {};
    scrollDelta_ = {};
    typed_.clear();
    // Contacts that ended were kept through the last frame so that queries could see the Ended
    // phase.
    std::erase_if(contacts_, [](const Contact& c) { return c.phase == TouchPhase::Ended; });
    for (Contact& contact : contacts_) {
        // The starting point for this frame's movement, so it must be set before new events are
        // applied.
        contact.previous = contact.position;
        contact.phase = TouchPhase::Stationary;
        contact.changedThisFrame = false;
    }
}

void Input::PumpSdl() {
    if (!sdlPump_ || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) InjectSdlEvent(event);
}

// True means the event is done with, even if it had no effect; false leaves it queued for the next
// frame.
bool Input::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            return ApplyPointer(event);
        case Kind::Scroll:
            // Several scroll events in one frame add up.
            scrollDelta_ += event.scroll;
            return true;
        case Kind::Text:
            typed_ += event.key;
            return true;
        case Kind::KeyDown:
            if (keysChanged_.contains(event.key)) return false;
            // Key repeat sends more downs for a held key; insert then adds nothing, so no new down
            // is reported.
            if (keysHeld_.insert(event.key).second) {
                keysDown_.insert(event.key);
                keysChanged_.insert(event.key);
            }
            return true;
        case Kind::KeyUp:
            if (keysChanged_.contains(event.key)) return false;
            // An up for a key that is not held is dropped without a change.
            if (keysHeld_.erase(event.key) > 0) {
                keysUp_.insert(event.key);
                keysChanged_.insert(event.key);
            }
            return true;
        case Kind::FocusLost:
        case Kind::Minimized:
            world_.Service<Application>().SetPaused(true);
            return true;
        case Kind::FocusGained:
        case Kind::Restored:
            world_.Service<Application>().SetPaused(false);
            return true;
        case Kind::CloseRequested:
            world_.Service<Application>().Quit(0);
            return true;
    }
    return true;
}

bool Input::ApplyPointer(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const bool mouse = event.source == InputEvent::kMouseSource;
    Contact* contact = FindContact(event.source);
    if (mouse) {
        mousePosition_ = event.position;
        mousePresent_ = true;
        if (event.kind != Kind::PointerMove) {
            if (!ValidButton(event.button)) return true;
            const auto b = static_cast<std::size_t>(event.button);
            // Button 0 and its contact change in the same call, so this test already holds back a
            // second change before the contact checks below are reached.
            if (mouseChanged_[b]) return false;
            const bool down = event.kind == Kind::PointerDown;
            if (mouseHeld_[b] == down) return true;  // a repeat of the state it is in
            mouseHeld_[b] = down;
            (down ? mouseDown_ : mouseUp_)[b] = true;
            mouseChanged_[b] = true;
            // Only button 0 also acts as a touch; the other buttons never make or end a contact.
            if (event.button != 0) return true;
        }
    } else if (!contacts_.empty() && contact == &contacts_.front()) {
        // The oldest finger also drives the mouse position, so code that reads only the mouse
        // follows it.
        mousePosition_ = event.position;
    }

    switch (event.kind) {
        case Kind::PointerMove:
            if (contact && contact->phase != TouchPhase::Ended) contact->position = event.position;
            return true;
        case Kind::PointerDown: {
            if (contact) return !contact->changedThisFrame;  // a down after an up in this frame waits for the next
            const bool multiTouch = world_.Service<Application>().MultiTouchEnabled();
            // With multi-touch off, a further finger is ignored while any contact is listed, the
            // mouse's included. Its later moves and up find no contact and have no effect.
            if (!mouse && !multiTouch && !contacts_.empty()) return true;
            // Position and previous start out equal, so a new touch has no movement yet. The final
            // true makes an up in this same frame wait.
            contacts_.push_back(
                {event.source, FreeFingerId(), event.position, event.position, TouchPhase::Began, true});
            // The first finger had no contact when the mouse position was handled above, so it is
            // set here.
            if (!mouse && contacts_.size() == 1) {
                mousePosition_ = event.position;
            }
            return true;
        }
        case Kind::PointerUp:
            if (!contact || contact->phase == TouchPhase::Ended) return true;
            // The contact began in this frame; ending it now would hide Began from the queries.
            if (contact->changedThisFrame) return false;
            contact->position = event.position;
            contact->phase = TouchPhase::Ended;
            contact->changedThisFrame = true;
            return true;
        default:
            return true;
    }
}

Input::Contact* Input::FindContact(long long source) {
    for (Contact& contact : contacts_) {
        if (contact.source == source) return &contact;
    }
    return nullptr;
}

// Takes the lowest number not in use. With 0, 1 and 2 down, lifting 1 frees that number when the
// next frame begins, and the next new finger gets it.
int Input::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used =
            std::any_of(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.fingerId == id; });
        if (!used) return id;
    }
}

// Keeps the order of contacts_, which the primary pointer relies on. The delta covers the whole
// frame: from (10, 10) to (14, 10) it is (4, 0), however many moves led there.
void Input::RebuildTouches() {
    touches_.clear();
    for (const Contact& contact : contacts_) {
        touches_.push_back({contact.fingerId, contact.position, contact.position - contact.previous, contact.phase,
                            contact.source == InputEvent::kMouseSource});
    }
}

}  // namespace engine
