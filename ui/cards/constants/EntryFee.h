#pragma once

namespace Kestrelwood::Constants {

// The values are option positions, not amounts: the amounts live in the kit's Utilities table.
enum class EntryFee {
    TWENTY = 0,
    FIFTY = 1,
    HUNDRED = 2,
};

}  // namespace Kestrelwood::Constants
