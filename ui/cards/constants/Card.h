#pragma once

#include <utility>

#include "ui/cards/constants/CardNumber.h"
#include "ui/cards/constants/CardSuit.h"

namespace Kestrelwood::Constants {

// One card of a hand or a table slot; (ZERO, NONE) is an empty slot.
using Card = std::pair<CardNumber, CardSuit>;

}  // namespace Kestrelwood::Constants
