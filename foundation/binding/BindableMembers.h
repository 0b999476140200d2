#pragma once

#include "foundation/binding/MemberTables.h"

// Base of a component whose members bindings may name: registers the type's MemberTable when the first
// such component is made.  class ScoreBoard : public engine::Component, public BindableMembers<ScoreBoard>
template <class T>
class BindableMembers {
protected:
    BindableMembers() { MemberTables::Register<T>(); }
    BindableMembers(const BindableMembers&) : BindableMembers() {}
    BindableMembers& operator=(const BindableMembers&) = default;
    ~BindableMembers() = default;
};
