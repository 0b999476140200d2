#pragma once

#include "engine/data/EnumTable.h"

// Which back-end a settings asset picks for sign-in and storage.
enum class EService { None = 0, Custom = 1 };

inline constexpr engine::EnumTable<EService>::Entry kServiceNames[] = {
    {EService::None, "None"},
    {EService::Custom, "Custom"},
};
