#pragma once

#include <string>
#include <vector>

#include "activity_framework/state_machine/Element.h"
#include "activity_framework/state_machine/Item.h"
#include "activity_framework/state_machine/State.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::Core {

// The ordered steps of the chosen recipe: which item the current step expects, whether a dropped item is
// it (by exact name), and the step after it.
class StateMachine : public engine::Component {
public:
    // The steps of one variant, in order.
    struct GameFlow {
        Item items;
        std::vector<engine::Ref<com::Merrowin::Core::State>> states;
    };

    engine::Ref<com::Merrowin::Core::State> State;
    engine::Ref<com::Merrowin::Core::State> PreviousState;
    engine::Ref<com::Merrowin::Core::State> NextState;
    engine::Ref<Element> ItemElement;
    // Set in the scene: one entry per variant.
    std::vector<GameFlow> gameFlow;
    std::vector<engine::Ref<com::Merrowin::Core::State>> states;

    com::Merrowin::Core::State* CurrentState() const { return State.Get(); }
    Element* CurrentElemet() const { return ItemElement.Get(); }

    void SetState(com::Merrowin::Core::State* step);
    void PopulateStateMap(const std::vector<engine::Ref<com::Merrowin::Core::State>>& list);
    // Runs the current step's right- or wrong-drag hook. Without a current step (the recipe is over)
    // nothing is expected any more: the drop is refused.
    bool CanTransit(const std::string& itemName);
    void ChengeToNextState();
    void FindNextState();
};

}  // namespace com::Merrowin::Core
