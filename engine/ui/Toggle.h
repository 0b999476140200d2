#pragma once

#include "Selectable.h"
#include "ToggleGroup.h"
#include "engine/core/Event.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/events/ISubmitHandler.h"

namespace engine {

class ToggleGroup;

// An on/off control. A click or submit flips it; the checkmark graphic shows only while on. In a group,
// turning one on turns the others off first (their handlers run before this one's), and a group that
// does not allow switching off keeps its last toggle on. Handlers run only when the value really changed.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Event<bool>& OnValueChanged() { return onValueChanged_; }
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckmark() const;

    bool isOn_ = false;
    Event<bool> onValueChanged_;
    Ref<ToggleGroup> group_;
    Ref<Graphic> checkmark_;
};

}  // namespace engine
