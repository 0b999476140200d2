#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "CloneScope.h"
#include "Object.h"

namespace engine {

// Weak, generation-checked handle to an engine object. It reads as empty once the object is destroyed, so
// app code may keep it across frames (raw pointers must not be).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : key_(object ? static_cast<const Object*>(object)->RegistryKey() : ObjectRegistry::Key{}) {}
    // Copies are what a running copy of a hierarchy remaps (see CloneScope), so each one tells it.
    Ref(const Ref& other) : key_(other.key_) { NoteCopy(); }
    Ref(Ref&& other) noexcept : key_(other.key_) { NoteCopy(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : key_(other.Key()) {
        NoteCopy();
    }
    Ref& operator=(const Ref& other) {
        key_ = other.key_;
        NoteCopy();
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        key_ = other.key_;
        NoteCopy();
        return *this;
    }
    ~Ref() {
        if (CloneScope::IsActive()) CloneScope::ForgetKey(&key_);
    }

    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(key_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Same object (both empty counts as equal, as does comparing two handles to destroyed objects).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Handles to a base class can be narrowed when the object really is a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    ObjectRegistry::Key Key() const { return key_; }

private:
    void NoteCopy() {
        if (CloneScope::IsActive()) CloneScope::NoteKey(&key_);
    }

    ObjectRegistry::Key key_{};
};

}  // namespace engine
