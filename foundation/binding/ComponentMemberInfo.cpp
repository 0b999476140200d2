/*
 * Resolves a component and a member name to an entry of the component type's member table at the
 * time of each call, with no cached result. FindPublicMember is the throwing lookup behind
 * GetMemberType and GetProperty, while IsValid and GetMethod answer without throwing, so callers
 * can test a binding first.
 */
#include "foundation/binding/ComponentMemberInfo.h"

#include <stdexcept>

#include "foundation/binding/MemberTables.h"
#include "foundation/binding/ObservableProperty.h"

bool ComponentMemberInfo::IsValid() const {
    const engine::Component* component = Component.Get();
    return component && !MemberName.empty() && MemberTables::Find(*component, MemberName) != nullptr;
}

const MemberEntry& ComponentMemberInfo::FindPublicMember() const {
    const engine::Component* component = Component.Get();
    const MemberEntry* entry = component ? MemberTables::Find(*component, MemberName) : nullptr;
    if (!entry) {
        // The message must work without a component too, so the type's name is asked for only when
        // there is one.
        const std::string type = component ? MemberTables::TypeNameOf(*component) : "[Missing ComponentType]";
        throw std::runtime_error("Member not found: " + type + "." + MemberName);
    }
    return *entry;
}

const ValueType& ComponentMemberInfo::GetMemberType() const {
    const MemberEntry& entry = FindPublicMember();
    // An event holds no value to read, so the type of its handler stands for it.
    if (entry.kind == MemberKind::Event) return *entry.handlerType;
    return *entry.valueType;
}

const MemberEntry* ComponentMemberInfo::GetMethod() const {
    const engine::Component* component = Component.Get();
    if (!component) return nullptr;
    // The false argument lets the lookup reach members that are not public, which FindPublicMember
    // does not find.
    const MemberEntry* entry = MemberTables::Find(*component, MemberName, false);
    return entry && entry->kind == MemberKind::Method ? entry : nullptr;
}

std::unique_ptr<ObservableProperty> ComponentMemberInfo::GetProperty() const {
    const MemberEntry& entry = FindPublicMember();
    if (!entry.IsObservable())
        throw std::runtime_error("Member " + MemberName + " is not an observable field or property");
    return std::make_unique<ObservableProperty>(Component.Get(), entry);
}

std::string ComponentMemberInfo::ToString() const {
    const engine::Component* component = Component.Get();
    return (component ? MemberTables::TypeNameOf(*component) : std::string("[Missing ComponentType]")) + "." +
           (MemberName.empty() ? std::string("[Missing MemberName]") : MemberName);
}
