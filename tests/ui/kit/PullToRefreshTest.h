#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/IInitializePotentialDragHandler.h"
#include "tests/engine/ui/UiTestHelpers.h"
#include "ui/kit/ScrollHandler.h"
#include "ui/kit/ScrollviewController.h"

namespace kittest {

// A vertical list (a 200 x 300 view over 600 of items, resting at the top) with a pull-to-refresh handler
// placed the way a scene builder places it: fields set on an inactive object, then activated. Drags go
// to the view the way the event system sends them.
class PullToRefreshTest : public uitest::UiTest {
public:
    // Past the view's elastic edge a pointer move of 800 pulls the content about 165 down, 200 about 70
    // (the first step only starts the drag).
    static constexpr float kPastThePull = 800;
    static constexpr float kShortOfThePull = 200;

    void SetUp() override {
        SetScreen(800, 600);
        canvas = MakeCanvas();
        view = MakeRect("List", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 300});
        items = MakeRect("Items", view, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 600});
        scroll = view->GetGameObject()->AddComponent<Kestrelwood::UI::ScrollviewController>();
        scroll->SetContent(items);
        scroll->SetViewport(view);
        scroll->SetHorizontal(false);
        handler = MakeHandler(scroll);
        refreshingUI = handler->_refreshingUI.Get();
        handler->OnRefresh().Add([this] { ++refreshes; });
        Step();
    }

    // The handler on its own object, with a hidden refreshing object under it.
    Kestrelwood::UI::ScrollHandler* MakeHandler(engine::ScrollRect* target) {
        engine::GameObject* object = engine::RectTransform::CreateObject("Refresher", canvas->GetTransform());
        object->SetActive(false);
        engine::GameObject* spinner = engine::RectTransform::CreateObject("Refreshing", object->GetTransform());
        spinner->SetActive(false);
        auto* made = object->AddComponent<Kestrelwood::UI::ScrollHandler>();
        made->_scrollRect = target;
        made->_refreshingUI = spinner;
        made->_initialPosition = 0;
        object->SetActive(true);
        return made;
    }

    // Presses on the view, passes the drag threshold and moves the pointer `down` pixels down in `steps`
    // frames, still holding.
    void Pull(float down, int steps = 6) {
        pointer = Pointer(200, 390);
        Send<engine::IInitializePotentialDragHandler>(
            &engine::IInitializePotentialDragHandler::OnInitializePotentialDrag);
        const engine::Vector2 step{0, -down / static_cast<float>(steps)};
        pointer.delta = step;
        pointer.dragging = true;
        for (int i = 1; i <= steps; ++i) {
            pointer.position = pointer.pressPosition + step * static_cast<float>(i);
            if (i == 1) Send<engine::IBeginDragHandler>(&engine::IBeginDragHandler::OnBeginDrag);
            Send<engine::IDragHandler>(&engine::IDragHandler::OnDrag);
            Step();
        }
    }
    void Release() {
        pointer.delta = {};
        pointer.dragging = false;
        Send<engine::IEndDragHandler>(&engine::IEndDragHandler::OnEndDrag);
    }

    float ContentY() const { return items->AnchoredPosition().y; }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* view = nullptr;
    engine::RectTransform* items = nullptr;
    Kestrelwood::UI::ScrollviewController* scroll = nullptr;
    Kestrelwood::UI::ScrollHandler* handler = nullptr;
    engine::GameObject* refreshingUI = nullptr;
    int refreshes = 0;

private:
    template <class Handler, class Method>
    void Send(Method method) {
        engine::ExecuteEvents::Execute<Handler>(view->GetGameObject(), pointer, method);
    }

    engine::PointerEventData pointer;
};

}  // namespace kittest
