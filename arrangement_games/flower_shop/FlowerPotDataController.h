#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

// One pot of the flower shop: whether it is empty, begun or finished (read from its vase and flower
// targets and its decorations), and the red and white blink that shows it is unfinished.
class FlowerPotDataController : public engine::Component {
public:
    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};

    // Vase and flower both placed.
    bool DefaulActiveItemBool = false;
    // An optional decoration has been shown; it stays set.
    bool OptionalItems = false;
    // Begun but not finished.
    bool ConditionCheck = false;

    // Set in the scene: the vase and flower targets (each with a drop target) and the parent of the
    // decorations.
    engine::Ref<engine::GameObject> MyPotObj;
    engine::Ref<engine::GameObject> MyFlowerObj;
    engine::Ref<engine::GameObject> OptionalItemsObj;

    // Reads the pot again.
    virtual void StartCheckingData();
    // Starts the blink of the pot's own image; a blink already running starts over.
    void SetupBlinkAnimation();
    bool Blinking() const { return blinking_; }

    // Whether the drop target on `target` has taken an item.
    static bool Placed(const engine::GameObject* target);

private:
    engine::Routine UpdateBlinkAnimation();
    bool blinking_ = false;
};
