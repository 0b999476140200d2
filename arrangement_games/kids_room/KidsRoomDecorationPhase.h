#pragma once

#include <vector>

#include "activity_framework/phases/DecorationPhase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace com::Merrowin::Core {
class ScrollLockableMenuController;
}
namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

// The kids room's furnishing: the chosen room shown, the category menu live, and Done (offered by the menu
// after its last category) takes the room's picture without the menu and the overlay, then moves on to the
// result.
class KidsRoomDecorationPhase : public Merrowin::Common::DecorationPhase {
public:
    static inline engine::Ref<KidsRoomDecorationPhase> Instance;

    // Set in the scene.
    engine::Ref<engine::Canvas> _menuCanvas;
    // The room groups in room-id order: living room, dining room, bed room.
    std::vector<engine::Ref<engine::GameObject>> _placeHolders;
    engine::Vector2 _screenshotSize{500, 500};

    // Set in the scene: the category menu, whose next category the hand shows while the tutorial runs.
    engine::Ref<com::Merrowin::Core::ScrollLockableMenuController> menu;

    void StartPhase() override;
    void EndPhase() override;
    void OnDoneClicked();
    // While the tutorial runs, the hand taps the first category not used yet; once every category is used,
    // Done.
    void GuideNext();

    // The room whose group is shown, or -1.
    static int ActiveRoom();
    static engine::GameObject* RoomGroup(int room);

protected:
    void Start() override { Instance = this; }

private:
    void SetActiveUIElements(bool active);
    engine::Routine GuideAfterMenuBuilt();
    bool capturing_ = false;
};
