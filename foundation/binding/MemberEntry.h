#pragma once

#include <any>
#include <string_view>

#include "engine/core/HandlerKey.h"
#include "engine/core/ObjectRegistry.h"
#include "foundation/binding/MemberKind.h"
#include "foundation/binding/ValueType.h"
#include "foundation/utilities/fields/FieldValue.h"

namespace engine {
class Component;
}

// One named member of a component type in its member table, with untyped access. Built by Members<T>
// and kept in constexpr tables, so every entry is plain data: names, kinds and function pointers.
struct MemberEntry {
    using Getter = FieldValue (*)(const engine::Component&);
    // False when the value is not of the member's type; an absent value writes the type's empty value.
    using Setter = bool (*)(engine::Component&, const FieldValue&);
    // False when the handler is not of the member's handler type.
    using Subscriber = bool (*)(engine::Component&, engine::HandlerKey, const std::any&, engine::ObjectRegistry::Key);
    using Unsubscriber = bool (*)(engine::Component&, engine::HandlerKey);
    // A callback of the method's own signature, bound to the component (it does nothing once that is gone).
    using HandlerMaker = std::any (*)(engine::Component&);

    std::string_view name;
    MemberKind kind = MemberKind::Field;
    bool isPublic = true;
    // Field and property type, a method's return type, an event's handler type.
    const ValueType* valueType = nullptr;
    Getter get = nullptr;
    // Missing for a property without a public setter and for a constant field.
    Setter set = nullptr;
    // Events and fields that hold callbacks; methods (the handler they make).
    const ValueType* handlerType = nullptr;
    Subscriber subscribe = nullptr;
    Unsubscriber unsubscribe = nullptr;
    HandlerMaker makeHandler = nullptr;

    bool IsObservable() const { return kind == MemberKind::Field || kind == MemberKind::Property; }
};
