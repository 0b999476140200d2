#include "arrangement_games/ArrangementGamesCatalog.h"

// None of these activities is built yet: each opens the placeholder screen until its own builder is added here.
void ArrangementGamesCatalog::Register() {}
