#pragma once

#include "activity_framework/phases/ResultPhase.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

// The dressed kid on the result popup: the cheer, the popup, and once it is open a copy of the chosen kid at
// the popup's anchor. The menu's canvas goes behind the popup while it shows.
class KDResultPhase : public Merrowin::Common::ResultPhase {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> itemPos;
    engine::Ref<engine::Canvas> popupCanvas;
    // The copy shown, once the popup is open.
    engine::Ref<engine::GameObject> dressedKid;

    void StartPhase() override;
    void EndPhase() override;
    void ShowDressedKid();
};
