/*
 * Asks for a topping and a sauce only, with no check for fruit.
 */
#include "arrangement_games/icecream_maker/IceCandyAnimations.h"

bool IceCandyAnimations::AllSet() const { return Topping && Sauce; }
