#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "learning_games/shadow_match/ShadowItem.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

// A picture the child drags onto the silhouette. While dragged it lets hits through to what lies under the
// finger, so the silhouette receives the drop; a drag that no drop took goes home and reports the failure.
class PuzzleDragScript : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IPointerClickHandler {
public:
    static constexpr double kHomeAfterSeconds = 0.5;
    static constexpr double kReturnSeconds = 0.2;

    engine::Vector3 startPosition{};
    engine::Ref<engine::Transform> startParent;
    engine::Vector3 offset{};
    engine::Event<> OnDropFailure;
    engine::Event<engine::GameObject*> OnBeginDragging;
    // A tap that dragged nothing: the picture bounces and the owner answers it with a sound.
    engine::Event<> OnTapped;
    ShadowItem item;
    bool canDrag = true;

    void ToggleDrag(bool on) { canDrag = on; }
    // The canvas of the scene root, else the first one under it; kept once found.
    engine::Canvas* GetCanvas();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Vector3 PointerOnCanvas(engine::Vector2 screen);
    void LetHitsThrough(bool through);

    engine::Ref<engine::Canvas> canvas_;
    bool dragging_ = false;
};
