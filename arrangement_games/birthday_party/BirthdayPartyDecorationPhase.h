#pragma once

#include <vector>

#include "activity_framework/phases/DecorationPhase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

// The party's decorating: the chosen party shown, the category menu live, and Done (offered after the
// reveal) takes the party's picture without the menu and the overlay, then moves on to the result.
class BirthdayPartyDecorationPhase : public Merrowin::Common::DecorationPhase {
public:
    static inline engine::Ref<BirthdayPartyDecorationPhase> Instance;

    // Set in the scene.
    engine::Ref<engine::Canvas> _menuCanvas;
    // The party groups by party id, each holding its drop targets and items.
    std::vector<engine::Ref<engine::GameObject>> _placeHolders;
    engine::Vector2 _screenshotSize{500, 500};

    void StartPhase() override;
    void EndPhase() override;
    void OnDoneClicked();

    // The party whose group is shown, or -1.
    static int ActiveParty();
    static engine::GameObject* PartyGroup(int party);

protected:
    void Start() override { Instance = this; }

private:
    void SetActiveUIElements(bool active);
    bool capturing_ = false;
};
