#pragma once

#include "ColorBlock.h"
#include "Graphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IDeselectHandler.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerEnterHandler.h"
#include "engine/events/IPointerExitHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/events/ISelectHandler.h"

namespace engine {

class Camera;
class Graphic;

// The base of UI controls: an interactable flag (also switched off by a canvas group above), the state
// the pointer puts it in (normal, highlighted while over it, pressed while held over it, selected,
// disabled), and a colour-tint transition that tints the target graphic (the graphic beside it unless
// set) for the state. Only the left button presses. States are re-read every LateUpdate, so a canvas
// group's change shows on the next frame.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The own flag and every canvas group above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    State CurrentState() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Usable now: active, enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
    bool IsPressed() const { return pointerDown_ && pointerInside_; }
    // The camera that shows this control's canvas (nullptr on an overlay canvas).
    Camera* EventCamera() const;
    void ApplyState();

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace engine
