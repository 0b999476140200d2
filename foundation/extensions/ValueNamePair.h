#pragma once

#include <string>
#include <utility>

#include "foundation/utilities/FieldValue.h"

// A field's name and a copy of its value.
struct ValueNamePair {
    ValueNamePair(std::string name_, FieldValue obj_) : name(std::move(name_)), obj(std::move(obj_)) {}

    std::string name;
    FieldValue obj;
};
