#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "ui/pool/PoolHandle.h"

namespace Kestrelwood::Common::Pool {

// Idle objects of one type, handed out last in, first out; a new one is made whenever none is idle.
// The capacity only sizes the idle list: the pool grows past it. An object already idle is not added a
// second time, so one object is never handed to two takers.
template <class T>
class Pool {
public:
    using Handle = PoolHandle<T>;
    using Item = typename Handle::Type;

    explicit Pool(int maxCapacity) : _maxCapacity(maxCapacity) { MakeList(); }
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Ignored for a missing object and after Dispose (until the next Get).
    virtual void Add(Item item) {
        if (!_pool || !Handle::Alive(item) || Holds(item)) return;
        _pool->push_back(std::move(item));
    }

    Item Get() {
        if (!_pool) MakeList();
        while (!_pool->empty()) {
            Item item = std::move(_pool->back());
            _pool->pop_back();
            if (Handle::Alive(item)) return item;
        }
        return CreateObject();
    }

    // The oldest idle object whose run-time type is exactly U (a subclass does not match), else a new U.
    template <class U>
    Item Get() {
        if (!_pool) MakeList();
        std::erase_if(*_pool, [](const Item& item) { return !Handle::Alive(item); });
        const auto found = std::find_if(_pool->begin(), _pool->end(),
                                        [](const Item& item) { return Handle::template IsExactly<U>(item); });
        if (found == _pool->end()) return CreateObject<U>();
        Item item = std::move(*found);
        _pool->erase(found);
        return item;
    }

    // Empties and drops the idle list.
    virtual void Dispose() { _pool.reset(); }

    // The idle objects, oldest first; empty after Dispose.
    std::vector<Item> IdleObjects() const { return _pool ? *_pool : std::vector<Item>{}; }
    int MaxCapacity() const { return _maxCapacity; }

protected:
    virtual Item CreateObject() { return CreateObject<T>(); }

    bool Holds(const Item& item) const {
        if (!_pool) return false;
        const void* address = Handle::Address(item);
        return std::any_of(_pool->begin(), _pool->end(),
                           [&](const Item& idle) { return Handle::Address(idle) == address; });
    }

    std::optional<std::vector<Item>> _pool;
    int _maxCapacity;

private:
    template <class U>
    Item CreateObject() {
        return Handle::template Make<U>();
    }

    void MakeList() {
        _pool.emplace();
        _pool->reserve(static_cast<std::size_t>(std::max(_maxCapacity, 0)));
    }
};

}  // namespace Kestrelwood::Common::Pool
