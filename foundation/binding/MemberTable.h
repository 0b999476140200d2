#pragma once

// The members of a component type that bindings may name, listed once by hand beside the type (C++ has no
// reflection). A specialisation holds `static constexpr MemberEntry kMembers[]` (see Members.h) and may
// add `using Base = B;` so the members of a bound base type are found too, and
// `static constexpr std::string_view kTypeName` for messages (the type's own name otherwise).

#include <concepts>
#include <span>

#include "foundation/binding/MemberEntry.h"

template <class T>
struct MemberTable;

template <class T>
concept HasMemberTable = requires {
    {std::span<const MemberEntry>(MemberTable<T>::kMembers)};
};
