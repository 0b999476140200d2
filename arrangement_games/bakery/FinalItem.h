#pragma once

#include "arrangement_games/bakery/BakeryStep.h"

// The bake comes out of the oven: it shows with the confetti, and the decorate popup follows.
class FinalItem : public BakeryStep {
public:
    void OnStateStart() override;
    void OnChangeState() override;
};
