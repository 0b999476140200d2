/*
 * Turns member pointers, given as template arguments, into constexpr entries whose function
 * pointers are instances of the private templates below. Each such function takes a plain
 * engine::Component, casts it down to T, and then reads through ToValue, writes through Assign, or
 * adds and removes a handler. Types are checked when the call is made, and a mismatch comes back
 * as false. Methods supply the other side of an event: makeHandler wraps one as a std::any, which
 * the subscribe function of another entry can unpack if the signatures are the same.
 */
#pragma once

// Builders of member-table entries for a component type T, from member pointers known when compiling:
//
//   template <> struct MemberTable<ScoreBoard> {
//       using M = Members<ScoreBoard>;
//       static constexpr MemberEntry kMembers[] = {
//           M::Field<&ScoreBoard::points>("points"),
//           M::Property<&ScoreBoard::Label, &ScoreBoard::SetLabel>("Label"),
//           M::Event<&ScoreBoard::OnScored>("OnScored"),
//           M::Method<&ScoreBoard::Refresh>("Refresh"),
//       };
//   };
//
// A const field and a property without a setter cannot be written; a field that holds a callback
// (std::function) can take handlers like an event; an event is an engine::Event member or an accessor
// returning one.

#include <any>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/binding/CallbackChain.h"
#include "foundation/binding/MemberEntry.h"

namespace members_detail {

template <class P>
struct FieldPointer;
// V keeps a const from the declaration, which is how Field tells a constant member. It also
// matches a method pointer, with V then a function type, which Field rejects.
template <class C, class V>
struct FieldPointer<V C::*> {
    using Value = V;
};

template <class P>
struct MethodPointer;
template <class C, class R, class... A>
struct MethodPointer<R (C::*)(A...)> {
    using Result = R;
    using Callback = std::function<R(A...)>;
};
// Const methods share the callback type of non-const ones, so both can serve the same event.
template <class C, class R, class... A>
struct MethodPointer<R (C::*)(A...) const> : MethodPointer<R (C::*)(A...)> {};

// Chain exists only in the std::function case, so test value before naming it.
template <class V>
struct CallbackField : std::false_type {};
template <class R, class... A>
struct CallbackField<std::function<R(A...)>> : std::true_type {
    using Chain = CallbackChain<R, A...>;
};

// A null pointer, an empty optional or an empty handle reads as no value at all.
template <class V>
FieldValue ToValue(const V& value) {
    // The tests run at compile time, so V needs only the operations of the branch it matches.
    // Types that match none, such as int, are never empty: 0 is read as a value.
    if constexpr (std::is_pointer_v<V>) {
        if (value == nullptr) return FieldValue();
    } else if constexpr (requires { value.has_value(); }) {
        if (!value.has_value()) return FieldValue();
    } else if constexpr (requires {
                             value.Get();
                             value.Key();
                         }) {
        if (!value) return FieldValue();
    } else if constexpr (CallbackField<V>::value) {
        if (!value) return FieldValue();
    }
    // The wrapper type is kept: a filled std::optional<int> goes on as that type, not as int, in
    // line with the entry's valueType.
    return FieldValue::Of<V>(value);
}

// Writes the member only when the type fits. For an int member holding 7, an absent value resets
// it to 0 and returns true; a value for which Get<int>() gives null returns false and leaves the
// 7.
template <class V>
bool Assign(V& member, const FieldValue& value) {
    if (!value.HasValue()) {
        if constexpr (std::is_default_constructible_v<V>) {
            member = V{};
            return true;
        } else {
            // With no empty value to write, clearing is refused and the member keeps what it had.
            return false;
        }
    }
    const V* typed = value.Get<V>();
    if (!typed) return false;
    member = *typed;
    return true;
}

}  // namespace members_detail

// The member pointer is part of each function's type arguments, so an entry needs no captured
// state and fits the plain function pointers of MemberEntry.
template <class T>
struct Members {
    template <auto M>
    static constexpr MemberEntry Field(std::string_view name) {
        using Declared = typename members_detail::FieldPointer<decltype(M)>::Value;
        using V = std::remove_const_t<Declared>;
        static_assert(!std::is_function_v<V>, "a method is listed with Method");
        MemberEntry entry{};
        entry.name = name;
        entry.kind = MemberKind::Field;
        entry.valueType = &ValueTypeOf<V>;
        entry.get = &GetField<M>;
        if constexpr (!std::is_const_v<Declared>) entry.set = &SetField<M>;
        // Such a field has both set and subscribe. Set replaces the whole callback, along with
        // handlers chained into it, while subscribe builds on what is there.
        if constexpr (members_detail::CallbackField<V>::value && !std::is_const_v<Declared>) {
            entry.handlerType = &ValueTypeOf<V>;
            entry.subscribe = &SubscribeField<M>;
            entry.unsubscribe = &UnsubscribeField<M>;
        }
        return entry;
    }

    // V is the getter's return type without const and reference, so a getter returning const
    // std::string& gives a std::string property. The setter is handed a V.
    template <auto Getter, auto Setter = nullptr>
    static constexpr MemberEntry Property(std::string_view name) {
        using V = std::remove_cvref_t<decltype((std::declval<T&>().*Getter)())>;
        MemberEntry entry{};
        entry.name = name;
        entry.kind = MemberKind::Property;
        entry.valueType = &ValueTypeOf<V>;
        entry.get = &GetProperty<Getter>;
        if constexpr (!std::is_null_pointer_v<decltype(Setter)>) entry.set = &SetProperty<Setter, V>;
        return entry;
    }

    // Get and set stay null, so an event can be subscribed to but not read or written as a value.
    template <auto E>
    static constexpr MemberEntry Event(std::string_view name) {
        using Handler = typename EventType<E>::Handler;
        MemberEntry entry{};
        entry.name = name;
        entry.kind = MemberKind::Event;
        entry.valueType = &ValueTypeOf<Handler>;
        entry.handlerType = &ValueTypeOf<Handler>;
        entry.subscribe = &SubscribeEvent<E>;
        entry.unsubscribe = &UnsubscribeEvent<E>;
        return entry;
    }

    template <auto F>
    static constexpr MemberEntry Method(std::string_view name) {
        return MethodEntry<F>(name, true);
    }
    // Found by name for handlers only, never as a public member. The table must be a friend of T.
    template <auto F>
    static constexpr MemberEntry NonPublicMethod(std::string_view name) {
        return MethodEntry<F>(name, false);
    }

private:
    // The cast is unchecked: the component must really be a T. MemberTables::Find meets this by
    // taking entries from the table of the component's type or of its bases.
    static T& Self(engine::Component& component) { return static_cast<T&>(component); }
    static const T& Self(const engine::Component& component) { return static_cast<const T&>(component); }

    template <auto M>
    static FieldValue GetField(const engine::Component& component) {
        return members_detail::ToValue(Self(component).*M);
    }
    template <auto M>
    static bool SetField(engine::Component& component, const FieldValue& value) {
        return members_detail::Assign(Self(component).*M, value);
    }
    template <auto M>
    static bool SubscribeField(engine::Component& component, engine::HandlerKey key, const std::any& handler,
                               engine::ObjectRegistry::Key) {
        using V = std::remove_reference_t<decltype(Self(component).*M)>;
        // any_cast needs the exact std::function type. A bare lambda in the any, even one with a
        // fitting signature, yields null, and the field stays untouched.
        const V* typed = std::any_cast<V>(&handler);
        if (!typed) return false;
        V& field = Self(component).*M;
        // The present callback goes into the new chain, so it is not lost. The key is what
        // UnsubscribeField later needs; the owner key is not used for fields.
        field = members_detail::CallbackField<V>::Chain::Prepend(key, *typed, field);
        return true;
    }
    template <auto M>
    static bool UnsubscribeField(engine::Component& component, engine::HandlerKey key) {
        using V = std::remove_reference_t<decltype(Self(component).*M)>;
        V& field = Self(component).*M;
        // The result is true whether or not the key was in the chain, unlike UnsubscribeEvent,
        // which passes on what Remove reports.
        field = members_detail::CallbackField<V>::Chain::Without(field, key);
        return true;
    }

    template <auto Getter>
    static FieldValue GetProperty(const engine::Component& component) {
        // Accessors that hand out a mutable reference are not const; reading through them changes nothing.
        return members_detail::ToValue((const_cast<T&>(Self(component)).*Getter)());
    }
    template <auto Setter, class V>
    static bool SetProperty(engine::Component& component, const FieldValue& value) {
        // The value is converted into a local first, so the setter never runs on a type mismatch.
        // An absent value calls the setter with V{}, for example 0 for an int. V must be default
        // constructible.
        V written{};
        if (!members_detail::Assign(written, value)) return false;
        (Self(component).*Setter)(written);
        return true;
    }

    // Returning auto& means an accessor that returns its event by value does not compile; handlers
    // would otherwise be added to a temporary.
    template <auto E>
    static auto& EventOf(engine::Component& component) {
        if constexpr (std::is_member_function_pointer_v<decltype(E)>)
            return (Self(component).*E)();
        else
            return Self(component).*E;
    }
    template <auto E>
    struct EventType {
        using Type = std::remove_reference_t<decltype(EventOf<E>(std::declval<engine::Component&>()))>;
        using Handler = typename Type::Handler;
    };
    template <auto E>
    static bool SubscribeEvent(engine::Component& component, engine::HandlerKey key, const std::any& handler,
                               engine::ObjectRegistry::Key owner) {
        const auto* typed = std::any_cast<typename EventType<E>::Handler>(&handler);
        if (!typed) return false;
        // The owner is handed on to the event here, along with the key that UnsubscribeEvent
        // removes by.
        EventOf<E>(component).Add(key, *typed, owner);
        return true;
    }
    template <auto E>
    static bool UnsubscribeEvent(engine::Component& component, engine::HandlerKey key) {
        return EventOf<E>(component).Remove(key);
    }

    template <auto F>
    static constexpr MemberEntry MethodEntry(std::string_view name, bool isPublic) {
        using Pointer = members_detail::MethodPointer<decltype(F)>;
        using R = typename Pointer::Result;
        MemberEntry entry{};
        entry.name = name;
        entry.kind = MemberKind::Method;
        entry.isPublic = isPublic;
        // VoidValue stands in for void. A method int(float) gets valueType int and handlerType
        // std::function<int(float)>.
        entry.valueType = &ValueTypeOf<std::conditional_t<std::is_void_v<R>, VoidValue, std::remove_cvref_t<R>>>;
        entry.handlerType = &ValueTypeOf<typename Pointer::Callback>;
        entry.makeHandler = &MakeHandler<F>;
        return entry;
    }
    template <auto F>
    static std::any MakeHandler(engine::Component& component) {
        // The null pointer is never read; its type alone lets MakeBound deduce R and A.
        return MakeBound<F>(Self(component),
                            static_cast<typename members_detail::MethodPointer<decltype(F)>::Callback*>(nullptr));
    }
    template <auto F, class R, class... A>
    static std::any MakeBound(T& target, std::function<R(A...)>*) {
        // The lambda holds a Ref, not a raw pointer, and asks it again on every call, so the
        // handler may outlive the component. After that a void method is skipped and an int method
        // yields 0, so R must have an empty value. Arguments are passed on as lvalues, so a method
        // with an rvalue reference parameter does not compile here.
        return std::function<R(A...)>([target = engine::Ref<T>(&target)](A... args) -> R {
            T* alive = target.Get();
            if constexpr (std::is_void_v<R>) {
                if (alive) (alive->*F)(args...);
            } else {
                return alive ? (alive->*F)(args...) : R{};
            }
        });
    }
};
