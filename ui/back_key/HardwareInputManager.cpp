#include "ui/back_key/HardwareInputManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

SwipeDirection HardwareInputManager::ClassifySwipe(engine::Vector2 from, engine::Vector2 to, float width) {
    float x = to.x - from.x;
    float y = to.y - from.y;
    const float length = std::sqrt(x * x + y * y);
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
    if (!OnSwipe.Empty()) OnSwipe.Invoke(swipe);
    if (released) {
        OnUp.Invoke(m_MouseUpPosition);
        const auto now = static_cast<float>(engine::Time::TimeSinceStart());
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
