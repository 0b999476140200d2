#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kestrelwood::Common::Pool {

// How a pool holds its objects. Plain objects are shared: the pool and the taker hold the same one.
template <class T>
struct PoolHandle {
    using Type = std::shared_ptr<T>;

    static bool Alive(const Type& item) { return item != nullptr; }
    static const void* Address(const Type& item) { return item.get(); }
    template <class U>
    static bool IsExactly(const Type& item) {
        return typeid(*item) == typeid(U);
    }
    template <class U>
    static Type Make() {
        if constexpr (std::is_default_constructible_v<U> && !std::is_abstract_v<U>) {
            return std::make_shared<U>();
        } else {
            return nullptr;
        }
    }
};

// Engine objects belong to the world, so the pool keeps weak handles: one destroyed while idle reads as
// gone and is never handed out.
template <class T>
requires std::derived_from<T, engine::Object>
struct PoolHandle<T> {
    using Type = engine::Ref<T>;

    static bool Alive(const Type& item) { return static_cast<bool>(item); }
    static const void* Address(const Type& item) { return static_cast<const engine::Object*>(item.Get()); }
    template <class U>
    static bool IsExactly(const Type& item) {
        return typeid(*item.Get()) == typeid(U);
    }
    template <class U>
    static Type Make() {
        if constexpr (std::same_as<U, engine::GameObject>) {
            return engine::GameObject::Create();
        } else if constexpr (std::derived_from<U, engine::Component> && !std::is_abstract_v<U>) {
            return engine::GameObject::Create()->AddComponent<U>();
        } else {
            return nullptr;
        }
    }
};

}  // namespace Kestrelwood::Common::Pool
