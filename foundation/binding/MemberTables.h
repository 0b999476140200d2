#pragma once

// The process-wide lookup from a component's type to its member table. Tables are registered once per
// type (BindableMembers does it when a component is made; the engine's UI components and the binding
// components are known from the start). A type without a table has no members to bind.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Component.h"
#include "foundation/binding/MemberTable.h"
#include "foundation/singletons/TypeName.h"

class MemberTables {
public:
    template <HasMemberTable T>
    static void Register() {
        if constexpr (requires { typename MemberTable<T>::Base; }) Register<typename MemberTable<T>::Base>();
        const std::type_index base = BaseOf<T>();
        std::string name;
        if constexpr (requires { MemberTable<T>::kTypeName; })
            name = std::string(MemberTable<T>::kTypeName);
        else
            name = TypeName::Simple<T>();
        Add(std::type_index(typeid(T)), std::span<const MemberEntry>(MemberTable<T>::kMembers), std::move(name), base,
            &IsA<T>);
    }

    // The first member of that name on the component's type (its own table, then its bases'); with
    // publicOnly, non-public members are passed over. Null when there is none.
    static const MemberEntry* Find(const engine::Component& component, std::string_view name, bool publicOnly = true);
    // The component's type name for messages.
    static std::string TypeNameOf(const engine::Component& component);

private:
    using IsAFn = bool (*)(const engine::Component&);
    template <class T>
    static bool IsA(const engine::Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    template <class T>
    static std::type_index BaseOf() {
        if constexpr (requires { typename MemberTable<T>::Base; })
            return std::type_index(typeid(typename MemberTable<T>::Base));
        else
            return std::type_index(typeid(void));
    }
    static void Add(std::type_index type, std::span<const MemberEntry> members, std::string name, std::type_index base,
                    IsAFn isA);
};
