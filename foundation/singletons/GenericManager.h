#pragma once

#include "foundation/singletons/GenericSingleton.h"

// A GenericSingleton that is always persistent.
template <class T>
class GenericManager : public GenericSingleton<T> {
protected:
    bool IsPersistant() const override { return true; }
};
