/*
 * Connects a method of one component to an event or callback field of another, and takes that link
 * away again. Bind resolves both names, has the target's method entry make a handler, and
 * subscribes it under a fresh key; the components, the source entry and the key are kept so that
 * Unbind can undo exactly this link. The life-cycle methods drive both through TryAutoBind and
 * AutoUnbind.
 */
#include "foundation/binding/EventBinding.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/binding/MemberTables.h"

namespace {

std::string MemberText(const std::optional<ComponentMemberInfo>& member) {
    return member ? member->ToString() : std::string("[null]");
}

}  // namespace

// A stray copy gets AutoBind off, so TryAutoBind cannot subscribe it even if OnEnable or Start
// still runs after Awake has asked for its removal.
EventBinding::EventBinding(const EventBinding& other)
    : engine::Component(other),
      IDataBindingComponent(other),
      DataSource(other.DataSource),
      DataTarget(other.DataTarget),
      AutoBind(other.hideAndDontSave ? false : other.AutoBind),
      AutoUnbind(other.AutoUnbind),
      hideAndDontSave(other.hideAndDontSave),
      strayCopy_(other.hideAndDontSave) {}

void EventBinding::Bind() {
    // Being bound already or having no source is a quiet no-op; a source with a broken name or
    // target is logged.
    if (isBound || !DataSource) return;
    if (!DataSource->IsValid() || !DataTarget || !DataTarget->IsValid()) {
        engine::Log::Error("Invalid event binding configuration - Source:" + MemberText(DataSource) +
                           ", Target:" + MemberText(DataTarget));
        return;
    }
    // Unbind works from these references, so changing DataSource while bound does not send the
    // removal to the wrong component.
    sourceComponent = DataSource->Component;
    targetComponent = DataTarget->Component;
    const MemberEntry* handler = DataTarget->GetMethod();
    // IsValid accepts a target name of another kind, such as a property, so the method has to be
    // looked up on its own.
    if (!handler) {
        engine::Log::Error("Event handler not found: " + MemberTables::TypeNameOf(*targetComponent.Get()) + "." +
                           DataTarget->MemberName);
        return;
    }
    engine::Component& source = *sourceComponent.Get();
    engine::Component& target = *targetComponent.Get();
    const MemberEntry* member = MemberTables::Find(source, DataSource->MemberName);
    // A new key for each attempt tells this subscription from others that call the same method on
    // the same source.
    const engine::HandlerKey key = engine::HandlerKey::NewToken();
    auto mismatch = [&](const MemberEntry& wanted) {
        return "the handler " + handler->handlerType->Name() + " does not match " + wanted.handlerType->Name();
    };

    std::string error;
    if (member && member->kind == MemberKind::Event) {
        if (member->subscribe(source, key, handler->makeHandler(target), target.RegistryKey()))
            eventInfo = member;
        else
            error = mismatch(*member);
    } else if (member && member->kind == MemberKind::Field) {
        // A field entry without a subscribe function holds a plain value, not a callback.
        if (!member->subscribe)
            error = "the field " + std::string(member->name) + " holds no callback";
        else if (member->subscribe(source, key, handler->makeHandler(target), target.RegistryKey()))
            eventField = member;
        else
            error = mismatch(*member);
    } else {
        // Neither an event nor a field of that name: nothing to subscribe to.
        sourceComponent = nullptr;
        targetComponent = nullptr;
        return;
    }
    if (!error.empty()) {
        Fail(*handler, error);
        return;
    }
    eventDelegate = key;
    isBound = true;
}

void EventBinding::Fail(const MemberEntry& handler, const std::string& error) {
    sourceComponent = nullptr;
    targetComponent = nullptr;
    // isBound is still false here, so if switching off leads to OnDisable, its Unbind returns at
    // once.
    SetEnabled(false);
    engine::Log::Error("Event binding failed - Failed to create event handler for " + MemberText(DataSource) + " (" +
                       std::string(handler.name) + ") - " + error);
}

void EventBinding::Unbind() {
    if (!isBound) return;
    isBound = false;
    // The source may be gone by now; then there is nothing to unsubscribe from and just the stored
    // state is cleared.
    if (engine::Component* source = sourceComponent.Get()) {
        if (eventField)
            eventField->unsubscribe(*source, eventDelegate);
        else if (eventInfo)
            eventInfo->unsubscribe(*source, eventDelegate);
    }
    sourceComponent = nullptr;
    targetComponent = nullptr;
    eventInfo = nullptr;
    eventField = nullptr;
    eventDelegate = {};
}

void EventBinding::TryAutoBind() {
    // Validity is tested before Bind so that a set-up that is not ready yet stays silent instead
    // of logging an error. Start tries again what OnEnable could not bind.
    if (AutoBind && DataSource && DataTarget && !isBound && DataSource->IsValid() && DataTarget->IsValid()) Bind();
}

void EventBinding::Awake() {
    if (strayCopy_) engine::Object::Destroy(this);
}

void EventBinding::OnEnable() { TryAutoBind(); }

void EventBinding::Start() { TryAutoBind(); }

void EventBinding::OnDisable() {
    if (AutoUnbind) Unbind();
}

void EventBinding::OnDestroy() { Unbind(); }
