/*
 * Binds a step to its object's Element, adding one if absent; an element name already set wins
 * over the step's own.
 */
#include "arrangement_games/bakery/BakeryStep.h"

#include "engine/core/GameObject.h"

Element* BakeryStep::BindElement() {
    auto* own = GetComponent<Element>();
    if (!own) own = GetGameObject()->AddComponent<Element>();
    if (own->elementName.empty()) own->elementName = Name();
    element = own;
    stateName = own->elementName;
    return own;
}

engine::GameObject* BakeryStep::ElementObject() const { return element ? element->GetGameObject() : GetGameObject(); }
