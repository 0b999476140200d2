/*
 * Gives the failure reasons fixed numbers and a table of their names.
 */
#pragma once

#include "foundation/extensions/EnumInfo.h"

// Why a download request failed.
enum class EFailureReason { INTERNETCONNECTION = 0, STORAGEFULL = 1, TECHNICAL = 2, SELF = 3 };

// The table is written by hand, so a new enumerator needs its own entry here.
template <>
struct EnumInfo<EFailureReason> {
    static constexpr std::string_view kTypeName = "EFailureReason";
    static constexpr EnumEntry<EFailureReason> kEntries[] = {
        {EFailureReason::INTERNETCONNECTION, "INTERNETCONNECTION"},
        {EFailureReason::STORAGEFULL, "STORAGEFULL"},
        {EFailureReason::TECHNICAL, "TECHNICAL"},
        {EFailureReason::SELF, "SELF"},
    };
};
