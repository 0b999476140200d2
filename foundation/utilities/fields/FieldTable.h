#pragma once

// The public fields of a record type, listed once by hand in declaration order, for the utilities that
// record, restore and list field values (C++ has no reflection):
//
//   template <> struct FieldTable<Settings> {
//       static std::vector<FieldInfo<Settings>> Fields() {
//           return {MakeField("volume", &Settings::volume), MakeField("cache", &Settings::cache,
//           SkipFieldAttribute{})};
//       }
//   };

#include <concepts>
#include <vector>

#include "foundation/utilities/fields/FieldInfo.h"

template <class T>
struct FieldTable;

template <class T>
concept HasFieldTable = requires {
    { FieldTable<T>::Fields() } -> std::convertible_to<std::vector<FieldInfo<T>>>;
};
