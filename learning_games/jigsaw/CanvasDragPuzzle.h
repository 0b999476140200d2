#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// A jigsaw piece under the finger. While held it follows the finger, and the moment it comes within
// `range` world units of its slot it locks in there, before the finger lifts; a piece without a slot yet
// (the first moments of a board) cannot lock. Let go anywhere else, it goes home and the drop counts as
// failed, a tap included.
class CanvasDragPuzzle : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    static constexpr double kSettleSeconds = 0.2;

    engine::Ref<engine::Canvas> parentCanvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Transform> targetTransform;
    float range = 1.0f;
    bool isGrabbed = false;
    engine::Vector2 defaultPos{};
    bool hasReached = false;

    static inline engine::Event<engine::GameObject*> OnDropSuccess;
    static inline engine::Event<> OnDropFailed;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(OnDropSuccess, OnDropFailed);

    void setpos(engine::Vector2 position) { defaultPos = position; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    void FollowPointer();
};
