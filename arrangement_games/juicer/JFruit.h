#pragma once

#include "activity_framework/state_machine/State.h"

namespace com::Merrowin::juicer {

// An ingredient's step of a juice: one per ingredient, so a flow's length is the number to drop.
class JFruit : public Core::State {};

}  // namespace com::Merrowin::juicer
