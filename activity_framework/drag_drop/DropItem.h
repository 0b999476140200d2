#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::Events {

class MerrowinDrag;

// A draggable item of a state-machine step (the bakery's ingredients): it follows the finger and, let go
// near a target, asks the game's state machine whether it is the expected item; taken, it snaps onto the
// target and the machine moves on, else it goes back to where it stood.
class DropItem : public engine::Component {
public:
    // Set in the scene or by SetPlaceHolders.
    std::vector<engine::Ref<engine::GameObject>> snapPositions;
    bool isBeingHeld = false;
    engine::Ref<engine::GameObject> closestDistance;
    engine::Vector3 startingPos{};
    engine::Ref<MerrowinDrag> m_Drag;

    void SetPlaceHolders(std::vector<engine::Ref<engine::GameObject>> targets) { snapPositions = std::move(targets); }
    void OnPointerDown(engine::GameObject* carried);
    void OnDrag(engine::GameObject* carried);
    void OnPointerUp(engine::GameObject* carried);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Accepted(engine::GameObject* carried);
};

}  // namespace com::Merrowin::Events
