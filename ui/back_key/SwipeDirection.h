/*
 * Names the four swipe directions, with NONE for no swipe.
 */
#pragma once

enum class SwipeDirection { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
