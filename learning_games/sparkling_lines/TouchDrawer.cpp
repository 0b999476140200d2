/*
 * Records the pointer's path into a new line object. A press sets isLineActiviate and starts the
 * DrawLine coroutine, which adds points until the release stops it. The flag is not cleared here
 * but by the controller's firework, so presses during the burn are ignored.
 */
#include "learning_games/sparkling_lines/TouchDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/Camera.h"
#include "learning_games/sparkling_lines/SparkingAssetEffect.h"
#include "learning_games/sparkling_lines/SparklingLine.h"

void TouchDrawer::Update() {
    const engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->GetMouseButtonDown(0) && !isLineActiviate) {
        const auto* events = engine::EventSystem::Current();
        if (!events || !events->IsPointerOverGameObject()) {
            isLineActiviate = true;
            StartLine();
        }
    } else if (input->GetMouseButtonUp(0) && isLineActiviate) {
        FinishLine();
    }
}

void TouchDrawer::StartLine() {
    // Stops a coroutine that may still be running, so two never draw at once.
    FinishLine();
    engine::GameObject* line = Fireline ? Fireline->Instantiate() : nullptr;
    if (!line) return;
    line->GetTransform()->SetPosition({0, 0, 0});
    line->AddComponent<SparklingLine>();
    if (auto* renderer = line->GetComponent<engine::LineRenderer>()) renderer->SetPositionCount(0);
    drawing = StartCoroutine(DrawLine(line));
}

void TouchDrawer::FinishLine() {
    if (drawing) StopCoroutine(drawing);
    drawing = {};
}

engine::Routine TouchDrawer::DrawLine(engine::Ref<engine::GameObject> line) {
    while (line) {
        if (auto* renderer = line->GetComponent<engine::LineRenderer>()) {
            const int count = renderer->PositionCount();
            // One point is added per frame, even when the finger rests. A 2 second stroke at 60
            // frames per second has 120 points and, at 0.02 seconds each, burns for about 2.4
            // seconds.
            renderer->SetPositionCount(count + 1);
            renderer->SetPosition(count, SparkingAssetEffect::GetCurrentPlatformClickPosition(engine::Camera::Main()));
        }
        co_await engine::Wait::NextFrame();
    }
}

float TouchDrawer::returnRandomNumber() { return engine::Random::Value(); }
