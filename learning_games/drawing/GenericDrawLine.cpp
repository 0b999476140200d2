/*
 * Turns the pointer into stroke points. Update maps it to the world, tests it against the 2D
 * colliders and, while it is held inside one, adds to linePoints and hands the new points on
 * through UpdateLine. DrawingActivityManager is asked for the line of a new stroke and, on
 * release, whether the drawing may proceed.
 */
#include "learning_games/drawing/GenericDrawLine.h"

#include "engine/input/Input.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "learning_games/drawing/DrawingActivityManager.h"

void GenericDrawLine::Awake() { thisCamera = engine::Camera::Main(); }

void GenericDrawLine::SetNewLine() {
    if (!isNewLineRequired) return;
    if (auto* manager = DrawingActivityManager::Instance()) manager->CreateNewLineRenderer();
    // Emptying the list before UpdateLine brings lineCount back to 0, so the next stroke is
    // written from position 0.
    linePoints.clear();
    UpdateLine();
}

void GenericDrawLine::UpdateLine() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) {
        lineCount = static_cast<int>(linePoints.size());
        return;
    }
    line->startWidth = startWidth;
    line->endWidth = endWidth;
    line->SetPositionCount(static_cast<int>(linePoints.size()));
    // Earlier positions were written by earlier calls: with lineCount at 5 and six points, only
    // index 5 is set.
    for (int i = lineCount; i < static_cast<int>(linePoints.size()); ++i)
        line->SetPosition(i, linePoints[static_cast<std::size_t>(i)]);
    lineCount = static_cast<int>(linePoints.size());
}

void GenericDrawLine::Update() {
    const engine::Input* input = engine::Input::Current();
    if (!thisCamera) thisCamera = engine::Camera::Main();
    const engine::Camera* camera = thisCamera.Get();
    if (!input || !camera) return;
    const engine::Vector2 screen = input->MousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    engine::Physics2D* physics = engine::Physics2D::Current();
    const bool inside = physics && physics->OverlapPoint({world.x, world.y}) != nullptr;
    if (input->GetMouseButtonDown(0) && inside) {
        SetNewLine();
    } else if (input->GetMouseButton(0) && inside) {
        const engine::Vector3 point{world.x, world.y, 0};
        // lastPos starts at the largest float, so the very first point is far beyond the
        // threshold.
        if ((point - lastPos).Magnitude() > threshold) {
            linePoints.push_back(point);
            lastPos = point;
            UpdateLine();
            isNewLineRequired = true;
        }
    } else if (input->GetMouseButtonUp(0)) {
        // A release counts wherever the pointer is, also after it has left the collider.
        if (auto* manager = DrawingActivityManager::Instance()) manager->CheckIfCanProceed();
    }
}
