#pragma once

#include "roleplay_games/kids_salon/KidsSaloonCommonPhase.h"

// The salon's styling: the chosen kid with the guided category menu; the overlay's Done moves on.
class KidsSaloonMakeupPhase : public KidsSaloonCommonPhase {
public:
    void StartPhase() override;
    void EndPhase() override;
};
