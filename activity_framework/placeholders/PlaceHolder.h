#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace com::Merrowin::FlowerArrangement {

// A drop target of a game scene. Drag handlers find it by name and distance and tell it what landed;
// the sub-menu asks it for the hint of where its category goes. Derived targets add their looks.
class PlaceHolder : public engine::Component, public engine::IPointerDownHandler {
public:
    // Set in the scene.
    engine::Ref<engine::Image> disableImage;
    float clicked = 0;
    float clicktime = 0;
    float clickdelay = 0.5f;
    bool itemPlaced = false;

    virtual void OnItemPlaced(const std::string& itemName);
    // The hint object to remember (or none), started.
    virtual engine::GameObject* StartAnim() { return nullptr; }
    // Double taps are only logged.
    void OnPointerDown(engine::PointerEventData& eventData) final;
};

}  // namespace com::Merrowin::FlowerArrangement
