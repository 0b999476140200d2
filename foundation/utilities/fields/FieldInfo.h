#pragma once

#include <functional>
#include <string_view>

#include "foundation/utilities/fields/FieldValue.h"
#include "foundation/utilities/fields/SkipFieldAttribute.h"

// One public field of a record type: its name, whether it is marked with SkipFieldAttribute, and typed
// access through FieldValue.
template <class T>
struct FieldInfo {
    std::string_view name;
    bool skipped = false;
    std::function<FieldValue(const T&)> get;
    // False (and nothing set) when the value is of another type.
    std::function<bool(T&, const FieldValue&)> set;
};

template <class T, class M>
FieldInfo<T> MakeField(std::string_view name, M T::*member) {
    return FieldInfo<T>{
        name,
        false,
        [member](const T& object) { return FieldValue::Of<M>(object.*member); },
        [member](T& object, const FieldValue& value) {
            const M* typed = value.Get<M>();
            if (typed) object.*member = *typed;
            return typed != nullptr;
        },
    };
}

template <class T, class M>
FieldInfo<T> MakeField(std::string_view name, M T::*member, SkipFieldAttribute) {
    FieldInfo<T> field = MakeField(name, member);
    field.skipped = true;
    return field;
}
