#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/IPointerDownHandler.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// An offered part of the panel: touching it says its name; dragging it carries a copy of its picture that
// fills the slot of the same tag on contact.
class Dragbodyparts : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerDownHandler {
public:
    static constexpr const char* kIconName = "icon";
    static constexpr const char* kControllerName = "Parts";

    // Shared by every part: the slot hints of the current drag are shown.
    static inline bool isbodytext = false;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(isbodytext);

    bool dragOnSurfaces = true;
    engine::Ref<engine::GameObject> SelectObject;
    engine::Ref<engine::GameObject> m_DraggingIcon;
    engine::Ref<engine::RectTransform> m_DraggingPlane;
    engine::Ref<engine::GameObject> Parts;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void SetDraggedPosition(const engine::PointerEventData& eventData);

    template <class T>
    static T* FindInParents(engine::GameObject* object);

protected:
    void OnDestroy() override;

private:
    void FindController();
    template <class F>
    void ForEachSlotOfMyTag(F&& each);
    bool showingHints_ = false;  // this part's drag set isbodytext
};

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

template <class T>
T* Dragbodyparts::FindInParents(engine::GameObject* object) {
    for (engine::Transform* at = object ? object->GetTransform() : nullptr; at; at = at->Parent()) {
        if (T* found = at->GetGameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}
