#pragma once

#include "arrangement_games/birthday_party/PartyAnimation.h"

// The animations of the third party (the beach)'s table, cake and wall wordings.
class BirthdayLocation3 : public PartyAnimation {};
