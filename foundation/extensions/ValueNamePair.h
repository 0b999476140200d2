#pragma once

#include <string>
#include <utility>

#include "foundation/utilities/fields/FieldValue.h"

// A field's name and a copy of its value.
struct ValueNamePair {
    ValueNamePair(std::string name_, FieldValue obj_) : name(std::move(name_)), obj(std::move(obj_)) {}

    std::string name;
    FieldValue obj;
};
