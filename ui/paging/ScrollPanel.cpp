/*
 * Moves the object a little each frame or, once it has reached the end point, puts it back at the
 * start point, so one frame either jumps or moves. A missing point is logged at start.
 */
#include "ui/paging/ScrollPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void ScrollPanel::Start() {
    if (!startPoint || !endPoint) {
        engine::Log::Error("ScrollPanel on \"" + GetGameObject()->Name() + "\" lacks its start or end point");
    }
}

bool ScrollPanel::EndPointReached() const {
    const engine::RectTransform* end = endPoint.Get();
    if (!end) return false;
    const float height = GetTransform()->Position().y;
    const float endHeight = end->Position().y;
    // Direction 1 has arrived at or above the end point, direction -1 at or below it.
    if (direction >= 1) return height >= endHeight * static_cast<float>(direction);
    return height <= endHeight;
}

void ScrollPanel::Update() {
    // Without both points the loop has no ends, so the panel stays where it is.
    if (!startPoint || !endPoint) return;
    if (EndPointReached()) {
        GetTransform()->SetPosition(startPoint->Position());
        return;
    }
    // Scaled by frame time: direction -1, speed 100 and a frame of 0.02 seconds give a step of -2.
    const float step = static_cast<float>(engine::Time::DeltaTime()) * static_cast<float>(direction * speed);
    GetTransform()->Translate({0.0f, step, 0.0f});
}
