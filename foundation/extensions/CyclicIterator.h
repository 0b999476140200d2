#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "foundation/extensions/IAbstractIterator.h"

namespace Kestrelwood::Common {

// Walks a list round and round in either direction and tells when a step lands on the start element
// again. The list is the caller's and must outlive the cursor; an empty or missing list gives nothing.
template <class T>
class CyclicIterator : public IAbstractIterator<T> {
public:
    CyclicIterator() = default;
    explicit CyclicIterator(const std::vector<T>& list) : items(&list) {}

    bool IsDone() const { return isDone; }

    template <class Match>
    void SetStartingIndex(const std::vector<T>& list, Match&& match) {
        items = &list;
        _currentIndex = -1;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (match(list[i])) {
                _currentIndex = static_cast<std::int32_t>(i);
                break;
            }
        }
        _indexStart = _currentIndex;
        isDone = false;
    }
    void ResetIterator() {
        _currentIndex = _indexStart = -1;
        isDone = false;
    }
    void ResetCycle() {
        isDone = false;
        _currentIndex = _indexStart;
    }

    std::optional<T> GetNext(bool clockwise) override {
        if (!items || items->empty()) return std::nullopt;
        const auto n = static_cast<std::int32_t>(items->size());
        std::int32_t i = _currentIndex;
        if (clockwise)
            i = i < n - 1 ? i + 1 : 0;
        else
            i = i <= 0 ? n - 1 : i - 1;
        if (i >= n) i = n - 1;  // the list shrank under the cursor
        _currentIndex = i;
        const T& element = (*items)[static_cast<std::size_t>(i)];
        if (IsAbsent(element)) return std::nullopt;
        isDone = i == _indexStart;
        return element;
    }

private:
    static bool IsAbsent(const T& element) {
        if constexpr (std::is_pointer_v<T>)
            return element == nullptr;
        else if constexpr (std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T>)
            return !static_cast<bool>(element);
        else
            return false;
    }

    const std::vector<T>* items = nullptr;
    std::int32_t _currentIndex = -1;
    std::int32_t _indexStart = -1;
    bool isDone = false;
};

}  // namespace Kestrelwood::Common
