#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
}  // namespace engine

namespace com::Merrowin::Events {
class DropItem;
class MerrowinDrag;
}  // namespace com::Merrowin::Events

namespace com::Merrowin::BakeryArrangement {

// The copy of a sub-menu item that follows the finger from the press that spawns it to the end of its
// release. Its optionName (the category) is what drop targets are matched against.
class DraggableItem : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Image> m_sprite;
    engine::Ref<engine::GameObject> water;
    engine::Ref<engine::GameObject> fog;
    engine::Ref<Events::MerrowinDrag> m_Drag;
    // Supplies the targets of OnMouseUp.
    engine::Ref<Events::DropItem> m_DropItem;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> closestDistance;
    std::string optionName;
    std::string itemName;
    bool isDraggableAlways = false;
    std::string checkTag;

    engine::GameObject* waterparticle() const { return water.Get(); }
    engine::GameObject* fogparticle() const { return fog.Get(); }
    bool ISAlwaysDraggable() const { return isDraggableAlways; }

    // Shows the source's picture where the source is, tagged with its category.
    void SetView(const engine::Image* source, const std::string& tag, const std::string& name);
    void IsDraggable() { isDraggableAlways = true; }
    void AttachComponents(engine::SpritePtr sprite, const std::string& tag);
    static engine::GameObject* GetChildWithTag(const engine::GameObject* object);
    // A release a scene binds to a relay: near its nearest target (|dx|, |dy| < 30 locally) the copy
    // replaces what the target holds and stays there; otherwise, and for tools, it goes.
    void OnMouseUp(engine::GameObject* carried);

    // The copy alive now, if any: a new press removes it first, so at most one copy exists.
    static DraggableItem* Live() { return live_.Get(); }
    // Destroys every copy in the scene at once (the press, a scene load, a disabled menu).
    static void DestroyAll();
    // Ends a copy at the end of its release: hidden now, destroyed at the end of the frame, so listeners
    // after the releasing one still get a live object.
    static void Discard(engine::GameObject* copy);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<DraggableItem> live_;
};

}  // namespace com::Merrowin::BakeryArrangement
