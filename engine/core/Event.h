#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "HandlerKey.h"
#include "Object.h"
#include "ObjectRegistry.h"

namespace engine {

// A multicast callback list with the semantics of a C# delegate: handlers run in the order they were
// added, one added twice runs twice, Remove takes away one entry (the last with that identity), and a
// dispatch runs over a snapshot, so changes made by a handler apply from the next dispatch. Handlers whose
// owner object has been destroyed are skipped.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    HandlerKey Add(Handler handler) {
        HandlerKey key = HandlerKey::NewToken();
        Add(key, std::move(handler));
        return key;
    }
    // A plain function (a template so that a lambda picks the Handler overload).
    template <class F>
    requires std::is_same_v<F, void(Args...)>
    void Add(F* function) { Add(HandlerKey::ForFunction(function), Handler(function)); }
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        Add(
            HandlerKey::ForMethod(target, method), [target, method](Args... args) { (target->*method)(args...); },
            OwnerOf(target));
    }
    // A handler with an identity of the caller's choosing, optionally tied to an owner object.
    void Add(HandlerKey key, Handler handler, ObjectRegistry::Key owner = {}) {
        if (handler) entries_.push_back(Entry{key, std::move(handler), owner});
    }

    bool Remove(const HandlerKey& key) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->key == key) {
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    template <class F>
    requires std::is_same_v<F, void(Args...)>
    bool Remove(F* function) { return Remove(HandlerKey::ForFunction(function)); }
    template <class T>
    bool Remove(T* target, void (T::*method)(Args...)) {
        return Remove(HandlerKey::ForMethod(target, method));
    }

    // Replaces the whole list.
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }
    template <class T>
    void Set(T* target, void (T::*method)(Args...)) {
        Clear();
        Add(target, method);
    }
    void Clear() { entries_.clear(); }

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        const std::vector<Entry> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry.owner.slot != 0 && ObjectRegistry::Resolve(entry.owner) == nullptr) continue;
            entry.handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        HandlerKey key;
        Handler handler;
        ObjectRegistry::Key owner;
    };

    template <class T>
    static ObjectRegistry::Key OwnerOf(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target ? static_cast<const Object*>(target)->RegistryKey() : ObjectRegistry::Key{};
        } else {
            return {};
        }
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
