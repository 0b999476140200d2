#pragma once

#include "foundation/utilities/fields/FieldValue.h"

// A watched value: what it is now and whether it changed since it was last taken.
class IObservableValue {
public:
    virtual ~IObservableValue() = default;
    virtual FieldValue Value() const = 0;
    virtual bool HasChanged() = 0;
};
