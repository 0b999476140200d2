/*
 * Subscribes to the scroll view on start and turns each reported horizontal position into a panel
 * position of opposite sign.
 */
#include "ui/paging/MovePanelByScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

void MovePanelByScroll::Start() {
    if (engine::ScrollRect* view = scrollRect.Get())
        view->OnValueChanged().Add(this, &MovePanelByScroll::OnScrollChanged);
}

void MovePanelByScroll::OnScrollChanged(engine::Vector2 normalizedPosition) {
    if (engine::GameObject* moved = panel.Get()) {
        // With speed 2, a scroll of 0.5 puts x at -1.
        moved->GetTransform()->SetPosition({movementSpeed * -normalizedPosition.x, 0.0f, 0.0f});
    }
}
