#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "foundation/binding/BindableMembers.h"
#include "foundation/binding/EventBinding.h"
#include "foundation/binding/Members.h"
#include "foundation/binding/PropertyBinding.h"

// A property binding that copies only when a named event of the source fires (and, with
// TargetEventName, back when one of the target fires), through event bindings it makes on its own
// object and destroys when it unbinds. Without a source event it copies once and stays unbound. The
// events must take no arguments, as the mirror methods take none.
class EventDrivenPropertyBinding : public PropertyBinding, public BindableMembers<EventDrivenPropertyBinding> {
public:
    EventDrivenPropertyBinding() = default;
    EventDrivenPropertyBinding(const EventDrivenPropertyBinding& other);

    std::string SourceEventName;
    std::string TargetEventName;

    // Throws std::invalid_argument naming the first missing argument: hostObject, sourceComponent,
    // targetComponent, sourceProperty, targetProperty, sourceEvent (the target event may be empty).
    static EventDrivenPropertyBinding* Bind(engine::Component* sourceComponent, std::string_view sourceProperty,
                                            std::string_view sourceEvent, engine::Component* targetComponent,
                                            std::string_view targetProperty, std::string_view targetEvent);
    static EventDrivenPropertyBinding* Bind(engine::GameObject* hostObject, engine::Component* sourceComponent,
                                            std::string_view sourceProperty, std::string_view sourceEvent,
                                            engine::Component* targetComponent, std::string_view targetProperty,
                                            std::string_view targetEvent);

    // Target = formatted source; source = target. Called by the event bindings.
    void MirrorSourceProperty();
    void MirrorTargetProperty();

    void Bind() override;
    void Unbind() override;
    std::string ToString() const override;

protected:
    // Values move only when the events fire.
    void Update() override {}

private:
    EventBinding* AddEventBinding(engine::Component* source, const std::string& eventName, const char* mirror);
    void DropEventBindings();

    engine::Ref<EventBinding> sourceEventBinding;
    engine::Ref<EventBinding> targetEventBinding;
};

template <>
struct MemberTable<EventDrivenPropertyBinding> {
    using M = Members<EventDrivenPropertyBinding>;
    static constexpr MemberEntry kMembers[] = {
        M::Method<&EventDrivenPropertyBinding::MirrorSourceProperty>("MirrorSourceProperty"),
        M::Method<&EventDrivenPropertyBinding::MirrorTargetProperty>("MirrorTargetProperty"),
    };
};
