#include "Toggle.h"

#include "Graphic.h"
#include "ToggleGroup.h"
#include "engine/events/PointerEventData.h"

namespace engine {

// A copy joins the group through its own OnEnable; the handlers come along.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      isOn_(other.isOn_),
      onValueChanged_(other.onValueChanged_),
      group_(other.group_),
      checkmark_(other.checkmark_) {}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetCheckmark(Graphic* graphic) {
    checkmark_ = graphic;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (Graphic* mark = checkmark_.Get()) mark->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    const bool was = isOn_;
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && IsActiveAndEnabled()) {
        // The group keeps one on unless it allows none; a toggle turned on switches the others off first.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    ShowCheckmark();
    if (isOn_ == was) return;  // refused by the group: nothing changed
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsUsable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsUsable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this, true);
    }
    ShowCheckmark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
}

}  // namespace engine
