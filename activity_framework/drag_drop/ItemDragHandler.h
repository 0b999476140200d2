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
}

namespace com::Merrowin::Core::Example {

// The older handler that sits on a dragged ingredient itself (bakery and juicer): the ingredient follows
// the finger and, let go near the nearest target of all, snaps into place and is counted into the bowl;
// otherwise it shakes the scene and goes back.
class ItemDragHandler : public engine::Component {
public:
    static constexpr float kSnapDistance = 2.0f;

    std::vector<engine::Ref<engine::GameObject>> snapPositions;
    // Read by the creation phase: whether the ingredient shows when the phase starts.
    bool shouldBeEnabledInStart = true;
    bool isBeingHeld = false;
    engine::Ref<engine::GameObject> closestDistance;
    engine::Vector3 startingPos{};
    engine::Ref<Events::MerrowinDrag> m_Drag;

    bool ShouldBeEnabledInStart() const { return shouldBeEnabledInStart; }
    void SetStartPos(const engine::Vector3& position) { startingPos = position; }
    void SetPlaceHolders(std::vector<engine::Ref<engine::GameObject>> list) { snapPositions = std::move(list); }
    void ResetPosition();
    void SetClosestDistanceTarget();
    void OnPointerDown(engine::GameObject* carried);
    void OnDrag(engine::GameObject* carried);
    virtual void OnPointerUp(engine::GameObject* carried);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRelayUp(engine::GameObject* carried) { OnPointerUp(carried); }
};

}  // namespace com::Merrowin::Core::Example
