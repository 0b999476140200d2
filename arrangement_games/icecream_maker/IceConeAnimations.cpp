/*
 * Builds the clip's name from the number, so 3 plays "fruit3Animation", and ignores numbers
 * outside 1 to 5.
 */
#include "arrangement_games/icecream_maker/IceConeAnimations.h"

#include <string>

void IceConeAnimations::PlayfruitAnimation(int fruit) {
    if (fruit < 1 || fruit > 5) return;
    Play(Fruit.Get(), "fruit" + std::to_string(fruit) + "Animation");
}
