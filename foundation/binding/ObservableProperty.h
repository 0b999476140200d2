#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/binding/IObservableValue.h"
#include "foundation/binding/MemberEntry.h"

// Reads, writes and watches one field or property of a component through its member table. A value of
// another type is converted to the member's type first (numbers, texts, booleans); one that cannot be is
// refused with a log line and nothing is written. A destroyed component reads as no value.
class ObservableProperty : public IObservableValue {
public:
    // Throws std::invalid_argument "Invalid property or field name: NAME" when the component's type has no
    // public field or property of that name.
    ObservableProperty(engine::Component* target, std::string_view memberName);
    // The member must be a field or a property of the target's type.
    ObservableProperty(engine::Component* target, const MemberEntry& member);

    FieldValue Value() const override;
    void SetValue(const FieldValue& value);
    // Stays true from the first change seen until ClearChangedFlag or a write, even if the value goes back.
    bool HasChanged() override;
    void ClearChangedFlag();
    const ValueType* PropertyType() const { return propertyType; }
    bool CanWrite() const { return canWrite; }
    // False once the watched component was destroyed.
    bool IsAlive() const { return static_cast<bool>(target); }

private:
    void Attach(engine::Component* component, const MemberEntry& member);
    const MemberEntry& Member() const { return fieldInfo ? *fieldInfo : *propertyInfo; }

    FieldValue lastValue;
    bool hasChanged = false;
    engine::Ref<engine::Component> target;
    const MemberEntry* fieldInfo = nullptr;
    const MemberEntry* propertyInfo = nullptr;
    MemberEntry::Getter propertyGetter = nullptr;
    MemberEntry::Setter propertySetter = nullptr;
    const ValueType* propertyType = nullptr;
    bool canWrite = false;
};
