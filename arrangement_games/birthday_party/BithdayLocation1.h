#pragma once

#include "arrangement_games/birthday_party/PartyAnimation.h"

// The animations of the first party (the garden)'s table, cake and wall wordings.
class BithdayLocation1 : public PartyAnimation {};
