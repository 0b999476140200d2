#pragma once

#include <vector>

#include "activity_framework/phases/DecorationPhase.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

// What the salon's cleaning and styling share: the chosen kid shown, the overlay's tutorial button shown
// while the tutorial is off, and the overlay's Done moving on.
class KidsSaloonCommonPhase : public Merrowin::Common::DecorationPhase {
public:
    // Set in the scene.
    engine::Ref<engine::Canvas> menuCanvas;
    // One root per kid, in kid order.
    std::vector<engine::Ref<engine::GameObject>> placeHolders;

    void StartPhase() override;
    void EndPhase() override;
    void OnDoneClicked();
    void SetActiveUIElements(bool active);
    // The chosen kid's root, or nullptr.
    engine::GameObject* SelectedRoot() const;
};
