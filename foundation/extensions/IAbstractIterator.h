#pragma once

#include <optional>

namespace Kestrelwood::Common {

// A cursor that hands out the next element in either direction, or nothing.
template <class T>
class IAbstractIterator {
public:
    virtual ~IAbstractIterator() = default;
    virtual std::optional<T> GetNext(bool clockwise) = 0;
};

}  // namespace Kestrelwood::Common
