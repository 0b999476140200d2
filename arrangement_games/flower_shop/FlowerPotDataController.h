#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// One pot of the flower shop. So far what the Done gate of the overlay uses: the pot's state and its blink.
class FlowerPotDataController : public engine::Component {
public:
    static constexpr int kBlinks = 3;
    static constexpr double kBlinkSeconds = 0.25;

    // Vase and flower both placed.
    bool DefaulActiveItemBool = false;
    // An optional decoration has been shown; it stays set.
    bool OptionalItems = false;
    // Begun but not finished.
    bool ConditionCheck = false;

    // Reads the pot again. Until the drop targets tell the pot what was placed, a pot counts as begun once
    // it shows an optional decoration.
    virtual void StartCheckingData();
    // Flashes the pot's own object to show it is unfinished.
    void Blink();

private:
    engine::Routine BlinkRoutine();
};
