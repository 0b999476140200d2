#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/events/IPointerClickHandler.h"

namespace com::Merrowin::Events {

// A click relay that can ask for a double tap: then only the second click of a double click counts.
class PointerClick : public engine::Component, public engine::IPointerClickHandler {
public:
    using PointerClickEvent = engine::Event<>;

    PointerClickEvent m_OnPointerDown;
    // Set in the scene.
    bool hasDoubleTap = false;

    PointerClickEvent& OnDownPointer() { return m_OnPointerDown; }
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace com::Merrowin::Events
