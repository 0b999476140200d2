#pragma once

#include <string>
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
namespace com::Merrowin::BakeryArrangement {
class DraggableItem;
}

namespace com::Merrowin::Core::Example {

// The drag handler of a sub-menu item: it listens to the item's pointer relay, moves the carried copy
// with the finger and, on release, finds the nearest drop target whose name contains the copy's category
// and tests it. Every game's handler derives from it and overrides the release; the base release is the
// decoration drop (a hit tells the placeholder, a miss shakes, the copy goes either way).
class ItemDragHandler2 : public engine::Component {
public:
    // The base release accepts a drop this close in world units, in x and in y (strict).
    static constexpr float kBaseSnapDistance = 2.0f;
    // The farm grows a copy dragged through this band of local y, within these scales.
    static constexpr float kFarmBandLow = 200.0f, kFarmBandHigh = 400.0f;
    static constexpr float kFarmMinScale = 0.8f, kFarmMaxScale = 1.5f;

    // The targets of the chosen variant.
    std::vector<engine::Ref<engine::GameObject>> snapPositions;
    bool isBeingHeld = false;
    // The current target; a search that matches nothing keeps the last one.
    engine::Ref<engine::GameObject> closestDistance;
    engine::Vector3 startingPos{};
    // Set in the scene; unset, the relay on the handler's own object.
    engine::Ref<Events::MerrowinDrag> m_Drag;

    void SetPlaceHolders(std::vector<engine::Ref<engine::GameObject>> list) { snapPositions = std::move(list); }
    void ResetPosition();
    void SetClosestDistanceTarget(const std::string& optionName);
    void OnPointerDown(engine::GameObject* carried);
    void OnDrag(engine::GameObject* carried);
    virtual void OnDragCalled(engine::GameObject* /*carried*/) {}
    virtual void OnPointerUp(engine::GameObject* carried);
    void PlayPoofEffect(const engine::GameObject* at);
    static engine::GameObject* GetChildWithTag(const engine::GameObject* object);

    // The nearest of `targets` to `point` whose name contains `optionName` (strictly nearer replaces, so
    // the first of equals wins); nullptr when none matches. No distance limit.
    static engine::GameObject* NearestMatching(const std::vector<engine::Ref<engine::GameObject>>& targets,
                                               const engine::Vector3& point, const std::string& optionName,
                                               bool skipPlaced);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Events::MerrowinDrag* Relay() const;
    // The shared end of every release: the hand shows again while the tutorial is on.
    static void ShowTutorialPointer();

private:
    void OnRelayUp(engine::GameObject* carried) { OnPointerUp(carried); }
    // The base release's hit and miss: the decoration drop.
    void PlaceDecoration(BakeryArrangement::DraggableItem& copy, engine::GameObject* target);
    void MissDecoration();
};

}  // namespace com::Merrowin::Core::Example
