#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// Pans a UI picture with one finger, only as far as its edges stay outside its frame, and not while two
// fingers pinch. `IsDragging` spans a drag, so the colouring book does not paint while panning.
class UIDraggable : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static inline bool IsDragging = false;

    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Ref<engine::Canvas> canvas;
    engine::Vector3 offSet{};

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The wanted position held within the pan bounds.
    engine::Vector2 CheckBounds(float x, float y) const;

protected:
    void Awake() override;
    // A drag cut off by switching the picture off gets no end-drag: the flag must not stay set.
    void OnDisable() override;

private:
    // The screen point on the canvas plane, in world space; none without a canvas.
    std::optional<engine::Vector3> CanvasWorldPoint(engine::Vector2 screen) const;

    bool draggingHere_ = false;
};
