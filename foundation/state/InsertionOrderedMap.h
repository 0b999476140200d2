#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// A small map that keeps its keys in the order they were first set, as the state record's JSON objects
// list them.
template <class K, class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            entries_.emplace_back(key, std::move(value));
        }
    }
    V* Find(const K& key) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const { return const_cast<InsertionOrderedMap*>(this)->Find(key); }
    bool Remove(const K& key) {
        return std::erase_if(entries_, [&](const Entry& e) { return e.first == key; }) > 0;
    }
    std::size_t Size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};
