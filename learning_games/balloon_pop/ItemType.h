#pragma once

// Balloon pop's categories, with the values the category buttons carry.
enum class ItemType { COLOR = 0, ALPHABET = 1, VEHICLE = 2, NUMBER = 3, VEGETABLE = 4, FRUIT = 5 };
