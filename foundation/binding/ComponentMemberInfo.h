#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/binding/MemberEntry.h"
#include "foundation/binding/ValueType.h"

class ObservableProperty;

// One member of one component, named as a binding is set up in a scene: the component and the member's
// name, resolved through the component type's member table.
class ComponentMemberInfo {
public:
    ComponentMemberInfo() = default;
    ComponentMemberInfo(engine::Component* component, std::string memberName)
        : Component(component), MemberName(std::move(memberName)) {}

    engine::Ref<engine::Component> Component;
    std::string MemberName;

    // The component is there, the name is not empty, and its type has a public member of that name.
    bool IsValid() const;
    // Throws std::runtime_error "Member not found: Type.member" when there is no public member of that name.
    const ValueType& GetMemberType() const;
    // The method of that name, public or not; null when there is none.
    const MemberEntry* GetMethod() const;
    // A new watcher of the member. Throws "Member not found: ..." or, for an event or a method,
    // "Member NAME is not an observable field or property".
    std::unique_ptr<ObservableProperty> GetProperty() const;
    // "Type.member", with "[Missing ComponentType]" or "[Missing MemberName]" for what is missing.
    std::string ToString() const;

private:
    const MemberEntry& FindPublicMember() const;
};
