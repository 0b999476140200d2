#pragma once

#include <cmath>

#include "tests/engine/ui/UiTestHelpers.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/IInitializePotentialDragHandler.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/ui/ScrollRect.h"

namespace pagingtest {

// A UI world with drags sent the way the event system sends them: the engine's pointer event data to every
// handler on the dragged object.
class PagingTest : public uitest::UiTest {
public:
    // Presses at `from`, passes the drag threshold with the first move, moves to `to` in `steps` frames,
    // holds still for `holdFrames` frames and releases.
    static void Drag(engine::World& w, engine::GameObject* object, engine::Vector2 from, engine::Vector2 to, int steps,
                     int holdFrames = 0) {
        engine::PointerEventData data = Pointer(from.x, from.y);
        engine::ExecuteEvents::Execute<engine::IInitializePotentialDragHandler>(
            object, data, &engine::IInitializePotentialDragHandler::OnInitializePotentialDrag);
        const engine::Vector2 step = (to - from) * (1.0f / static_cast<float>(steps));
        data.position = from + step;
        data.delta = step;
        data.dragging = true;
        engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(object, data,
                                                                  &engine::IBeginDragHandler::OnBeginDrag);
        engine::ExecuteEvents::Execute<engine::IDragHandler>(object, data, &engine::IDragHandler::OnDrag);
        w.Step();
        for (int i = 2; i <= steps; ++i) {
            data.position = from + step * static_cast<float>(i);
            engine::ExecuteEvents::Execute<engine::IDragHandler>(object, data, &engine::IDragHandler::OnDrag);
            w.Step();
        }
        w.StepFrames(holdFrames);
        data.delta = {};
        data.dragging = false;
        engine::ExecuteEvents::Execute<engine::IEndDragHandler>(object, data, &engine::IEndDragHandler::OnEndDrag);
    }
    void Drag(engine::GameObject* object, engine::Vector2 from, engine::Vector2 to, int steps, int holdFrames = 0) {
        Drag(world, object, from, to, steps, holdFrames);
    }
    static void Click(engine::GameObject* object) {
        engine::PointerEventData data = Pointer(0, 0);
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(object, data,
                                                                     &engine::IPointerClickHandler::OnPointerClick);
    }
};

// A 200 x 100 view at (100, 100) on an 800 x 600 screen over a row of five 200-wide pages (800 hidden, so
// a pixel of content is 1/800 of the normalised position).
class PagerTest : public PagingTest {
public:
    void SetUp() override {
        SetScreen(800, 600);
        canvas = MakeCanvas();
        view = MakeRect("Pager", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
        content = MakeRect("Pages", view, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 100});
        scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(view);
        scroll->SetVertical(false);
    }
    float H() const { return scroll->HorizontalNormalizedPosition(); }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

}  // namespace pagingtest
