/*
 * Copies a property between two components when named events fire, instead of on each update. The
 * static Bind overloads check their arguments, add the component to a host object and fill it in;
 * the member Bind then creates the two property watchers and one EventBinding per event name.
 * Those helpers target this component's own mirror methods by name, through its member table.
 * Unbind and a failed Bind both remove the helpers through DropEventBindings.
 */
#include "foundation/binding/EventDrivenPropertyBinding.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace {

// Empty text counts as blank too, as the search finds nothing in it.
bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

EventDrivenPropertyBinding::EventDrivenPropertyBinding(const EventDrivenPropertyBinding& other)
    : PropertyBinding(other),
      BindableMembers<EventDrivenPropertyBinding>(other),
      SourceEventName(other.SourceEventName),
      TargetEventName(other.TargetEventName) {}

EventDrivenPropertyBinding* EventDrivenPropertyBinding::Bind(
    engine::Component* sourceComponent, std::string_view sourceProperty, std::string_view sourceEvent,
    engine::Component* targetComponent, std::string_view targetProperty, std::string_view targetEvent) {
    // Checked here because the next line already needs the component to find its host object; the
    // other arguments are checked by the overload it calls.
    if (!sourceComponent) throw std::invalid_argument("Value cannot be null. (Parameter 'sourceComponent')");
    return Bind(sourceComponent->GetGameObject(), sourceComponent, sourceProperty, sourceEvent, targetComponent,
                targetProperty, targetEvent);
}

EventDrivenPropertyBinding* EventDrivenPropertyBinding::Bind(
    engine::GameObject* hostObject, engine::Component* sourceComponent, std::string_view sourceProperty,
    std::string_view sourceEvent, engine::Component* targetComponent, std::string_view targetProperty,
    std::string_view targetEvent) {
    RequireArguments(hostObject, sourceComponent, targetComponent, sourceProperty, targetProperty);
    if (sourceEvent.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'sourceEvent')");
    auto* binding = hostObject->AddComponent<EventDrivenPropertyBinding>();
    binding->DataSource = ComponentMemberInfo(sourceComponent, std::string(sourceProperty));
    binding->DataTarget = ComponentMemberInfo(targetComponent, std::string(targetProperty));
    binding->SourceEventName = std::string(sourceEvent);
    binding->TargetEventName = std::string(targetEvent);
    binding->Bind();
    return binding;
}

EventBinding* EventDrivenPropertyBinding::AddEventBinding(engine::Component* source, const std::string& eventName,
                                                          const char* mirror) {
    auto* binding = GetGameObject()->AddComponent<EventBinding>();
    // Set so that when the host object is copied, the copied helper removes itself and the copied
    // owner can make its own.
    binding->hideAndDontSave = true;
    binding->DataSource = ComponentMemberInfo(source, eventName);
    // The mirror name must be one listed in this type's MemberTable, or the helper finds no method
    // and stays unbound.
    binding->DataTarget = ComponentMemberInfo(this, mirror);
    binding->Bind();
    return binding;
}

void EventDrivenPropertyBinding::Bind() {
    if (isBound || !CheckConfiguration()) return;
    // An earlier Bind may have left a target helper behind without counting as bound; keeping it
    // would copy back twice per event.
    DropEventBindings();
    sourceProperty = DataSource->GetProperty();
    targetProperty = DataTarget->GetProperty();
    if (!sourceProperty || !targetProperty) return;
    if (!Blank(SourceEventName))
        sourceEventBinding = AddEventBinding(DataSource->Component.Get(), SourceEventName, "MirrorSourceProperty");
    if (Blank(TargetEventName)) {
        // Without a target event the copy runs one way, so a value that is not text, such as a
        // number, can be shown in a text target through FormatString.
        if (targetProperty->PropertyType()->IsText() && !sourceProperty->PropertyType()->IsText())
            useFormatString = !FormatString.empty();
    } else {
        targetEventBinding = AddEventBinding(DataTarget->Component.Get(), TargetEventName, "MirrorTargetProperty");
    }
    // Gives the target its starting value now, since the next copy waits for an event. With no
    // source event this is the one forward copy made.
    MirrorSourceProperty();
    // Bound only when the source event really took the handler; a failed subscription is not reported
    // as bound, and its leftover event bindings go.
    isBound = sourceEventBinding && sourceEventBinding->IsBound();
    if (!isBound && sourceEventBinding) DropEventBindings();
}

void EventDrivenPropertyBinding::MirrorSourceProperty() {
    // The helpers can call only after both watchers exist, but the method is public and may be
    // called before Bind.
    if (sourceProperty && targetProperty) CopySourceToTarget();
}

void EventDrivenPropertyBinding::MirrorTargetProperty() {
    // The way back assigns the target's value as it is, with no format string involved.
    if (sourceProperty && targetProperty) sourceProperty->SetValue(targetProperty->Value());
}

void EventDrivenPropertyBinding::DropEventBindings() {
    // Pointers to the two members are walked so that the loop can also clear them. A helper that
    // was destroyed elsewhere gives null and is skipped.
    for (engine::Ref<EventBinding>* owned : {&sourceEventBinding, &targetEventBinding}) {
        if (EventBinding* binding = owned->Get()) {
            // Unsubscribes at once instead of relying on when the destruction runs OnDestroy.
            binding->Unbind();
            engine::Object::Destroy(binding);
        }
        *owned = nullptr;
    }
}

void EventDrivenPropertyBinding::Unbind() {
    // The event bindings go even when this never counted as bound (no source event but a target one), so
    // an unbound binding never copies again.
    isBound = false;
    DropEventBindings();
}

std::string EventDrivenPropertyBinding::ToString() const { return PropertyBinding::ToString(); }
