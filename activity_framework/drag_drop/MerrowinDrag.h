#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::Events {

// The pointer relay on the draggable items of the game menus: it turns the engine's press, release and
// drag on its object into three events of its own that carry one object, the carried object (its own
// object unless a menu button retargets it to the copy it spawned). sp is the one that started last; the
// bottom-row hint reads its Clicked every frame, and the item drag handlers clear it on a pointer up.
class MerrowinDrag : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler {
public:
    using PointerDownEvent = engine::Event<engine::GameObject*>;
    using PointerUpEvent = engine::Event<engine::GameObject*>;
    using PointerDragEvent = engine::Event<engine::GameObject*>;

    // The main menu plays its drag sound at most once in this long.
    static constexpr double kDragSoundSeconds = 0.7;
    // Scenes whose own handlers choose their target; a retarget there preselects nothing.
    static constexpr const char* kScenesWithoutPreselection[] = {
        "FlowerShopNew", "VehicleWash", "KidsRoomArrangement", "KidsDressingMain",
        "IcecreamMaker", "PBPMain",     "PetSaloonMain"};
    // The farm's barn is drawn at its own size whatever it hovers.
    static constexpr float kBarnSize = 625.0f;

    static inline engine::Ref<MerrowinDrag> sp;

    PointerDownEvent m_OnPointerDown;
    PointerUpEvent m_OnPointerUp;
    PointerDragEvent m_OnPointerDrag;
    // May be set in the scene; unset at the first frame it becomes the relay's own object.
    engine::Ref<engine::GameObject> m_Transform;
    bool Clicked = false;
    bool AudioPlayed = false;

    PointerDownEvent& OnDownPointer() { return m_OnPointerDown; }
    PointerUpEvent& OnUpPointer() { return m_OnPointerUp; }
    PointerDragEvent& OnDragPointer() { return m_OnPointerDrag; }
    // What the events carry now: the set object, else (before the first frame) the relay's own.
    engine::GameObject* Carried() const;

    void OnPointerDown(engine::PointerEventData& eventData) final;
    void OnPointerUp(engine::PointerEventData& eventData) final;
    void OnDrag(engine::PointerEventData& eventData) final;
    // A release raised by code (an ad that interrupted a drag).
    void OnPointerUpReleaseFunctionality();
    void SetTransform(engine::GameObject* carried);
    void PlayDragAgain() { AudioPlayed = false; }

protected:
    void Start() override;

private:
    void ApplySceneDragRules();
    void PreselectTarget(engine::GameObject* carried);
};

}  // namespace com::Merrowin::Events
