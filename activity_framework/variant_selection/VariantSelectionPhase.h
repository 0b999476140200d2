#pragma once

#include <string>
#include <vector>

#include "activity_framework/phases/Phase.h"
#include "activity_framework/variant_selection/VariantSelectionTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::Core {

// The first phase of an arrangement, cooking, salon, dress-up or vehicle game: a panel of variant buttons.
// A tap shows the rewarded ad first when the variant wears a badge (Merrowin edition), logs the choice,
// pulses the button and then opens the variant: "is_sub_menu" 1, the controller's SelectedItemId, the next
// phase. Only the first accepted tap of a phase object counts; choosing again takes a reload of the scene.
class VariantSelectionPhase : public Phase {
public:
    // Set in the scene: the game's row of VariantSelectionTable.
    const VariantSelectionRow* row = nullptr;
    // Set in the scene, one per variant, the index being the variant id; the pulse scales the button.
    std::vector<engine::Ref<engine::GameObject>> SubMenuButtons;
    // The reward badges, in the buttons' order; the scene places them hidden.
    std::vector<engine::Ref<engine::GameObject>> RewardAdIcons;
    bool Submenuchecked = false;

    void StartPhase() override;
    void EndPhase() override;
    // The buttons' entry, each with its own index.
    void OnItemSelected(int itemId);
    void SendAnalytics(int itemId);
    void TimeDelayToPlayMenu(const std::string& value);
    void CompleteClick(int val);
    // Shows the badges the rewarded-ad map marks for the game's gate category.
    void RefreshBadges();
    // A game whose chosen flag lives on its own controller overrides both.
    virtual bool IsChosen() const { return Submenuchecked; }
    virtual void MarkChosen() { Submenuchecked = true; }

protected:
    void Start() override;

private:
    void Choose(int itemId);
    void PulseDone(int itemId);
    engine::Routine CompleteAfter(double seconds, int val);
    bool BadgeShown(int itemId) const;

    // A badged tap's ad is up: later taps wait for it instead of asking for a second ad.
    bool awaitingAd_ = false;
};

}  // namespace com::Merrowin::Core
