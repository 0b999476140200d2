#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The bakery's ingredient hint. So far what the ingredient drag calls: stop the loop while an ingredient
// is held, and move on to the next ingredients after each drop.
class IngredientsAnimation : public engine::Component {
public:
    static inline engine::Ref<IngredientsAnimation> Instance;

    bool LoopingAnim = false;
    // How often the hint moved on.
    int step = 0;

    void StopAnimation() { LoopingAnim = false; }
    void NextAnimation() { ++step; }

protected:
    void Awake() override { Instance = this; }
};
