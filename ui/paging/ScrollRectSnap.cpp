/*
 * Eases a scroll view towards evenly spaced normalised positions. Start works out the points and
 * the step, a finished drag or a next/previous call picks the target, and Update moves each axis
 * while its LerpH or LerpV flag is set. EaseAxis returns whether to go on, so a flag clears itself
 * on arrival. Dragging clears both flags, so easing does not pull against the user.
 */
#include "ui/paging/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

int ScrollRectSnap::FindNearest(float f, const std::vector<float>& array) {
    int nearest = 0;
    float distance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < array.size(); ++i) {
        const float d = std::fabs(array[i] - f);
        if (d < distance) {
            distance = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

bool ScrollRectSnap::Approximately(float a, float b) {
    // The tolerance grows with the larger value and is about 1e-6 near 1. The tiny floor matters
    // when both are 0: the relative part is then 0, and the strict comparison below would reject
    // even equal values.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

void ScrollRectSnap::SetBtn(engine::Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void ScrollRectSnap::Start() {
    scroll = GetComponent<engine::ScrollRect>();
    if (scroll) scroll->SetInertia(true);
    if (screens >= 1) {
        points.assign(static_cast<std::size_t>(screens), 0.0f);
        // One page has nothing to step to: a step of 0 keeps every snap on it.
        stepSize = screens > 1 ? 1.0f / static_cast<float>(screens - 1) : 0.0f;
        // Three screens give a step of 0.5 and the points 0, 0.5 and 1.
        for (int i = 0; i < screens; ++i) points[static_cast<std::size_t>(i)] = stepSize * static_cast<float>(i);
    } else if (points.empty()) {
        points.push_back(0.0f);
    } else {
        points.front() = 0.0f;
    }
    // The view is taken to start on the first page, so there is a next page only with two or more
    // points and no previous one.
    SetBtn(nextBtn.Get(), points.size() > 1);
    SetBtn(prevBtn.Get(), false);
}

bool ScrollRectSnap::EaseAxis(bool horizontal, float target) {
    engine::ScrollRect* view = scroll.Get();
    if (!view) return false;
    auto read = [&] { return horizontal ? view->HorizontalNormalizedPosition() : view->VerticalNormalizedPosition(); };
    const float before = read();
    // The share of the remaining distance covered this frame. Speed 10 and a frame of 0.02 seconds
    // give 0.2, so 0.5 heading for 1 moves to 0.6. A frame of 0.2 seconds would give 2, which is
    // cut to 1 so that the step lands on the target instead of overshooting.
    const float factor = std::clamp(snapSpeed * static_cast<float>(engine::Time::DeltaTime()), 0.0f, 1.0f);
    const float next = before + (target - before) * factor;
    if (horizontal) {
        view->SetHorizontalNormalizedPosition(next);
    } else {
        view->SetVerticalNormalizedPosition(next);
    }
    const float after = read();
    if (Approximately(after, target)) return false;
    // The view moves the content only by visible amounts: once a step leaves it where it was, it has come
    // as close as it can (or cannot scroll at all), and easing on would hold it there for good.
    return factor == 0.0f || after != before;
}

void ScrollRectSnap::Update() {
    if (LerpH) LerpH = EaseAxis(true, targetH);
    if (LerpV) LerpV = EaseAxis(false, targetV);
}

void ScrollRectSnap::OnDrag(engine::PointerEventData&) {
    // Only the first event of a drag records the start page; DragEnd sets dragInit again for the
    // next drag.
    if (dragInit) {
        if (scroll) dragStartNearest = FindNearest(scroll->HorizontalNormalizedPosition(), points);
        dragInit = false;
    }
    LerpH = false;
    LerpV = false;
}

void ScrollRectSnap::OnEndDrag(engine::PointerEventData&) { DragEnd(); }

void ScrollRectSnap::DragEnd() {
    engine::ScrollRect* view = scroll.Get();
    if (!view || points.empty()) {
        dragInit = true;
        return;
    }
    const float h = view->HorizontalNormalizedPosition();
    const float v = view->VerticalNormalizedPosition();
    const int length = static_cast<int>(points.size());
    int nearest = FindNearest(h, points);
    const engine::Vector2 velocity = view->Velocity();
    // A flick counts only if the drag has not already reached another page, so a fast long drag is
    // not pushed one further. Squared lengths are compared, which spares a square root.
    if (nearest == dragStartNearest &&
        velocity.x * velocity.x + velocity.y * velocity.y > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
        // Content moving left brings up the higher positions. On page 1 of pages 0 to 2, a flick
        // with x velocity -500 picks page 2; from page 2 the clamp below keeps it at 2.
        if (velocity.x < 0.0f) {
            nearest = nearest + 1;
        } else if (velocity.x > 1.0f) {
            nearest = nearest - 1;
        }
        nearest = std::clamp(nearest, 0, length - 1);
    }
    const float point = points[static_cast<std::size_t>(nearest)];
    if (view->Horizontal() && snapInH && h > 0.0f && h < 1.0f) {
        targetH = point;
        LerpH = true;
        AlignObjects(nearest, length);
    }
    if (view->Vertical() && snapInV && v > 0.0f && v < 1.0f) {
        // Both axes share one list of points, so a vertical snap uses the same normalised
        // positions.
        targetV = point;
        LerpV = true;
        AlignObjects(nearest, length);
    }
    dragInit = true;
}

void ScrollRectSnap::SnapToNext() {
    const engine::ScrollRect* view = scroll.Get();
    if (!view) return;
    const float target = view->HorizontalNormalizedPosition() + stepSize;
    // With a step of 0.5 the limit is 1 + 0.5 * 0.99 = 1.495. From the last page the target 1.5
    // passes it and wraps to 0 or stays at 1; from 0.5 the target 1 does not, and the last point
    // is chosen.
    if (target > 1.0f + stepSize * stepSizeTolerance) {
        targetH = wrapAround ? 0.0f : 1.0f;
    } else {
        const int nearest = FindNearest(target, points);
        if (!points.empty()) targetH = points[static_cast<std::size_t>(nearest)];
        AlignObjects(nearest, static_cast<int>(points.size()));
    }
    LerpH = true;
}

void ScrollRectSnap::SnapToPrevious() {
    const engine::ScrollRect* view = scroll.Get();
    if (!view) return;
    const float target = view->HorizontalNormalizedPosition() - stepSize;
    // The mirror of SnapToNext: with a step of 0.5 the limit is -0.495, so a press on the first
    // page, with target -0.5, wraps or stays at 0.
    if (target < -stepSize * stepSizeTolerance) {
        targetH = wrapAround ? 1.0f : 0.0f;
    } else {
        const int nearest = FindNearest(target, points);
        if (!points.empty()) targetH = points[static_cast<std::size_t>(nearest)];
        AlignObjects(nearest, static_cast<int>(points.size()));
    }
    LerpH = true;
}

void ScrollRectSnap::SnapTo(int index) {
    // An index past the last page ends at the last position: index 5 with a step of 0.5 gives 2.5,
    // cut to 1.
    targetH = std::clamp(stepSize * static_cast<float>(index), 0.0f, 1.0f);
    LerpH = true;
}

void ScrollRectSnap::AlignObjects(int index, int length) {
    // A middle page enables both buttons; a single page, index 0 of length 1, disables both.
    SetBtn(nextBtn.Get(), index < length - 1);
    SetBtn(prevBtn.Get(), index > 0);
}
