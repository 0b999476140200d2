#pragma once

#include "arrangement_games/birthday_party/PartyAnimation.h"

// The animations of the second party (the hall)'s table, cake and wall wordings.
class BirthdayLocation2 : public PartyAnimation {};
