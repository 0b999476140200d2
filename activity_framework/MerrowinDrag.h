#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"

namespace com::Merrowin::Events {

// The pointer relay on the draggable items of the game menus. sp is the one that started last; the
// bottom-row hint reads its Clicked every frame, and the item drag handlers clear it on a pointer up.
class MerrowinDrag : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static inline engine::Ref<MerrowinDrag> sp;

    bool Clicked = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

}  // namespace com::Merrowin::Events
