#pragma once

#include <vector>

#include "activity_framework/phases/DecorationPhase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The ice-cream maker's decoration: the chosen treat shown with its drop spots, the category menu live,
// and Done (offered by the menu after its last category) moves on to the result.
class IcecreamDecorationPhase : public Merrowin::Common::DecorationPhase {
public:
    static inline engine::Ref<IcecreamDecorationPhase> Instance;

    // Set in the scene: the treats in variant order (cone, lolly, cup), each with its drop spots.
    std::vector<engine::Ref<engine::GameObject>> _placeHolders;

    void StartPhase() override;
    void EndPhase() override;
    void OnDoneClicked();

    // The treat whose group is shown, or -1.
    static int ActiveTreat();
    static engine::GameObject* TreatGroup(int treat);
    // Whether the lolly and the cup make room for the banner: ads shown in the Merrowin edition.
    static bool BannerShown();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool running_ = false;
};
