#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "engine/math/Vector2.h"
#include "foundation/singletons/GenericManager.h"
#include "ui/back_key/SwipeDirection.h"

// Turns each frame's raw pointer and key input into the app-wide callback lists: press, release, click and
// double click, swipes (pointer or arrow keys), cancel, and above all the back key (OnBack), to which
// screens add their handler while enabled. Placed in a start-up scene; lives for the whole run.
class HardwareInputManager : public GenericManager<HardwareInputManager> {
public:
    static inline engine::Event<SwipeDirection> OnSwipe;
    static inline engine::Event<engine::Vector2> OnClick;
    static inline engine::Event<engine::Vector2> OnDown;
    static inline engine::Event<engine::Vector2> OnUp;
    static inline engine::Event<engine::Vector2> OnDoubleClick;
    static inline engine::Event<> OnCancel;
    static inline engine::Event<> OnBack;
    // The lists belong to one run.
    static inline const engine::RunReset runReset_ =
        engine::RunReset::Restoring(OnSwipe, OnClick, OnDown, OnUp, OnDoubleClick, OnCancel, OnBack);

    float DoubleClickTime() const { return m_DoubleClickTime; }

    // The swipe a press-to-release movement makes, with `width` the tolerance across the main axis.
    static SwipeDirection ClassifySwipe(engine::Vector2 from, engine::Vector2 to, float width);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    SwipeDirection ClassifyKeys();

    float m_DoubleClickTime = 0.3f;
    float m_SwipeWidth = 0.3f;
    engine::Vector2 m_MouseDownPosition{};
    engine::Vector2 m_MouseUpPosition{};
    // Far in the past, so the first release is a click.
    float m_LastMouseUpTime = -1000.0f;
    float m_LastHorizontalValue = 0;
    float m_LastVerticalValue = 0;
};
