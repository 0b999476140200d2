#pragma once

#include "Selectable.h"
#include "engine/core/Event.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/events/ISubmitHandler.h"

namespace engine {

// A control that runs its click handlers, in the order added, when clicked with the left button or
// submitted while usable. Handlers are added with OnClick().Add and all removed with OnClick().Clear.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<>& OnClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();

    Event<> onClick_;
};

}  // namespace engine
