/*
 * Ties one member-table entry to a component and keeps a last-known value to compare against. Both
 * constructors check their arguments and hand over to Attach, which picks the field or property
 * route and takes the first baseline through SetValue. From then on Value reads live, HasChanged
 * compares that reading with lastValue, and SetValue or ClearChangedFlag moves the baseline
 * forward.
 */
#include "foundation/binding/ObservableProperty.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "foundation/binding/MemberTables.h"

ObservableProperty::ObservableProperty(engine::Component* component, std::string_view memberName) {
    const MemberEntry* member = component ? MemberTables::Find(*component, memberName) : nullptr;
    if (!member || !member->IsObservable())
        throw std::invalid_argument("Invalid property or field name: " + std::string(memberName) + " (memberName)");
    Attach(component, *member);
}

ObservableProperty::ObservableProperty(engine::Component* component, const MemberEntry& member) {
    if (!component) throw std::invalid_argument("target");
    if (!member.IsObservable())
        throw std::invalid_argument("Invalid property or field name: " + std::string(member.name) + " (memberName)");
    Attach(component, member);
}

// The entry's address is stored, not a copy, so the entry must outlive this object.
void ObservableProperty::Attach(engine::Component* component, const MemberEntry& member) {
    target = component;
    if (member.kind == MemberKind::Field) {
        fieldInfo = &member;
    } else {
        propertyInfo = &member;
        propertyGetter = member.get;
        propertySetter = member.set;
        canWrite = member.set != nullptr;
    }
    // Writing the present value back fills propertyType and lastValue in one go; for a writable
    // member the setter therefore runs once during construction.
    SetValue(Value());
}

FieldValue ObservableProperty::Value() const {
    const engine::Component* component = target.Get();
    if (!component) return FieldValue();
    return propertyInfo ? propertyGetter(*component) : fieldInfo->get(*component);
}

void ObservableProperty::SetValue(const FieldValue& value) {
    if (!propertyType) propertyType = Member().valueType;
    FieldValue written = value;
    // An empty value skips the conversion and goes on to the setter as it is.
    if (value.HasValue() && !propertyType->Holds(value)) {
        auto converted = propertyType->Convert(value);
        if (!converted) {
            engine::Component* component = target.Get();
            engine::Log::Error("Cannot convert '" + value.Text() + "' to " + propertyType->Name() + " for " +
                               (component ? MemberTables::TypeNameOf(*component) : std::string("[null]")) + "." +
                               std::string(Member().name) + "; the value was not written");
            // The baseline becomes what the member holds now, so the refused value cannot show up
            // as a change.
            lastValue = Value();
            hasChanged = false;
            return;
        }
        written = std::move(*converted);
    }
    // The written form is kept, so a converted value does not read as a change on the next look.
    lastValue = written;
    if (engine::Component* component = target.Get()) {
        if (propertyInfo) {
            if (canWrite) propertySetter(*component, written);
        } else if (fieldInfo->set) {
            fieldInfo->set(*component, written);
        }
    }
    hasChanged = false;
}

bool ObservableProperty::HasChanged() {
    if (hasChanged) return true;
    const FieldValue current = Value();
    // Two empty values count as unchanged, one empty and one filled as a change; == decides
    // between two filled ones.
    const bool changed = current.HasValue() && lastValue.HasValue() ? !(current == lastValue)
                                                                    : current.HasValue() != lastValue.HasValue();
    hasChanged = changed;
    return changed;
}

void ObservableProperty::ClearChangedFlag() {
    hasChanged = false;
    lastValue = Value();
}
