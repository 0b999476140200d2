/*
 * Keeps the pointer, selection and interactable flags of a UI control and shows the resulting
 * state as a tint on its target graphic. Handlers and setters change a flag or setting and then
 * call ApplyState, which asks CurrentState for the one state that wins and scales that state's
 * colour. LateUpdate applies it again, which picks up changes that did not come through these
 * methods.
 */
#include "Selectable.h"

#include "Canvas.h"
#include "CanvasGroup.h"
#include "Graphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"

namespace engine {

// A copy starts untouched by any pointer.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      transition_(other.transition_),
      colors_(other.colors_) {}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::Resolve(GetGameObject()).interactable; }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Resets the old graphic before letting go of it, or it would keep the tint of the last state.
    if (Graphic* old = targetGraphic_.Get(); old && old != graphic) old->SetTint(Color::White());
    targetGraphic_ = graphic;
    ApplyState();
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    // ApplyState does nothing under None, so the last tint has to be removed here.
    if (Graphic* graphic = targetGraphic_.Get(); graphic && transition_ == Transition::None)
        graphic->SetTint(Color::White());
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyState();
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: a control both selected and under the pointer shows Selected, and
    // a pressed one shows Pressed even when selected.
    if (!IsInteractable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (selected_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic || transition_ != Transition::ColorTint) return;
    // Must follow the order of State, whose value is the index: Pressed is 2 and picks
    // pressedColor.
    const Color* tints[] = {&colors_.normalColor, &colors_.highlightedColor, &colors_.pressedColor,
                            &colors_.selectedColor, &colors_.disabledColor};
    const Color& tint = *tints[static_cast<int>(CurrentState())];
    const float k = colors_.colorMultiplier;
    graphic->SetTint({tint.r * k, tint.g * k, tint.b * k, tint.a * k});
}

Camera* Selectable::EventCamera() const {
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        if (Canvas* canvas = t->GetGameObject()->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
            return canvas->EventCamera();
        }
    }
    return nullptr;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // pointerDown_ stays set, so sliding off a held control ends Pressed and sliding back with the
    // button down restores it.
    pointerInside_ = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = true;
    // A press comes with the pointer over the control even when no enter was sent (a touch).
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    ApplyState();
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetGameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    // Cleared so that a control disabled in mid-press does not come back looking pressed.
    pointerInside_ = pointerDown_ = selected_ = false;
    if (Graphic* graphic = targetGraphic_.Get(); graphic && transition_ == Transition::ColorTint)
        graphic->SetTint(Color::White());
}

void Selectable::LateUpdate() { ApplyState(); }

}  // namespace engine
