/*
 * Turns a fruit number from 1 to 5 into its clip name, so 3 plays "fruit3Animation"; other numbers
 * play nothing.
 */
#include "arrangement_games/icecream_maker/StrawberryIceAnimation.h"

#include <string>

void StrawberryIceAnimation::PlayfruitStrawberryAnimation(int fruit) {
    if (fruit < 1 || fruit > 5) return;
    Play(Fruit.Get(), "fruit" + std::to_string(fruit) + "Animation");
}
