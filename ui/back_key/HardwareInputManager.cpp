/*
 * Polls the engine's input once per frame and turns it into calls on the static event lists.
 * Update works in a fixed order: press, swipe, release and click, cancel, back. A press stores its
 * position, which the later release compares with its own to find a swipe; when that gives none,
 * the axis keys are tried. Nothing is fired while there is no current input.
 */
#include "ui/back_key/HardwareInputManager.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/popups/Popup.h"

namespace {

// A popup or the global dialog on screen takes the back key before the screen under it does.
bool OverlayTakesBack() {
    for (Popup* popup : engine::GameObject::FindObjectsOfType<Popup>()) {
        if (popup->IsActiveAndEnabled()) return true;
    }
    auto* dialog = engine::GameObject::FindObjectOfType<UIPopupBox>(true);
    return dialog && dialog->IsShown();
}

// "[back] SCENE t=S", with " popup" when an overlay takes it: a random-input run checks from these that
// every screen's back press leads somewhere.
void ReportBackPress() {
    if (!engine::Log::RunReportEnabled()) return;
    auto* scenes = engine::SceneManager::Current();
    char time[32];
    std::snprintf(time, sizeof time, " t=%.2f", engine::Time::UnscaledTime());
    engine::Log::RunReport("[back] " + (scenes ? scenes->ActiveSceneName() : std::string()) + time +
                           (OverlayTakesBack() ? " popup" : ""));
}

}  // namespace

// Scales the movement to length 1, so width limits the share off the main axis, not a distance.
// With width 0.3, a move of (30, 100) becomes about (0.29, 0.96) and is UP, while (100, 100)
// becomes (0.71, 0.71) and is NONE.
SwipeDirection HardwareInputManager::ClassifySwipe(engine::Vector2 from, engine::Vector2 to, float width) {
    float x = to.x - from.x;
    float y = to.y - from.y;
    const float length = std::sqrt(x * x + y * y);
    // A press released on the spot has no direction, and its length would be a division by zero.
    if (length < 0.00001f) return SwipeDirection::NONE;
    x /= length;
    y /= length;
    if (y > 0 && std::fabs(x) < width) return SwipeDirection::UP;
    if (y < 0 && std::fabs(x) < width) return SwipeDirection::DOWN;
    if (x > 0 && std::fabs(y) < width) return SwipeDirection::RIGHT;
    if (x < 0 && std::fabs(y) < width) return SwipeDirection::LEFT;
    return SwipeDirection::NONE;
}

SwipeDirection HardwareInputManager::ClassifyKeys() {
    auto* input = engine::Input::Current();
    const float horizontal = input ? input->GetAxis("Horizontal") : 0;
    const float vertical = input ? input->GetAxis("Vertical") : 0;
    const float lastHorizontal = m_LastHorizontalValue;
    const float lastVertical = m_LastVerticalValue;
    // Both values are stored before the returns below, so an early UP cannot leave the horizontal
    // one stale.
    m_LastHorizontalValue = horizontal;
    m_LastVerticalValue = vertical;
    // A held key counts only in the frame its axis leaves zero.
    if (vertical > 0 && lastVertical == 0) return SwipeDirection::UP;
    if (vertical < 0 && lastVertical == 0) return SwipeDirection::DOWN;
    if (horizontal > 0 && lastHorizontal == 0) return SwipeDirection::RIGHT;
    if (horizontal < 0 && lastHorizontal == 0) return SwipeDirection::LEFT;
    return SwipeDirection::NONE;
}

void HardwareInputManager::Update() {
    auto* input = engine::Input::Current();
    if (!input) return;
    if (input->GetButtonDown("Fire1")) {
        m_MouseDownPosition = input->MousePosition();
        OnDown.Invoke(m_MouseDownPosition);
    }
    const bool released = input->GetButtonUp("Fire1");
    SwipeDirection swipe = SwipeDirection::NONE;
    if (released) {
        m_MouseUpPosition = input->MousePosition();
        swipe = ClassifySwipe(m_MouseDownPosition, m_MouseUpPosition, m_SwipeWidth);
    }
    if (swipe == SwipeDirection::NONE) swipe = ClassifyKeys();
    // Handlers are called every frame, with NONE when nothing was swiped, so they must check the
    // value.
    if (!OnSwipe.Empty()) OnSwipe.Invoke(swipe);
    if (released) {
        OnUp.Invoke(m_MouseUpPosition);
        const auto now = static_cast<float>(engine::Time::TimeSinceStart());
        // The time is renewed after either outcome: with a limit of 0.3, releases at 1.0, 1.2 and
        // 1.4 s give a click and then two double clicks.
        if (now - m_LastMouseUpTime < m_DoubleClickTime) {
            OnDoubleClick.Invoke(m_MouseDownPosition);
        } else {
            OnClick.Invoke(m_MouseDownPosition);
        }
        m_LastMouseUpTime = now;
    }
    if (input->GetButtonDown("Cancel")) OnCancel.Invoke();
    if (input->BackKeyDown()) {
        engine::Log::AppError("ESCAPE BUTTON PRESSED");
        // Reported before OnBack runs, because a handler may close the popup or change the scene
        // being reported.
        ReportBackPress();
        if (!OnBack.Empty()) {
            OnBack.Invoke();
            engine::Log::AppError("calling times");
        }
    }
}

void HardwareInputManager::OnDestroy() {
    OnSwipe.Clear();
    OnClick.Clear();
    OnDoubleClick.Clear();
    OnDown.Clear();
    OnUp.Clear();
}
