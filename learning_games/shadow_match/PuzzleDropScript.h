#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/events/IDropHandler.h"

namespace engine {
class GameObject;
}

// The silhouette's drop handler: a dragged picture whose object name equals the silhouette's is taken in
// (made its child, placed on it) and reported; anything else is left to the picture's own drag end.
class PuzzleDropScript : public engine::Component, public engine::IDropHandler {
public:
    static constexpr double kSettleSeconds = 0.2;

    engine::Event<engine::GameObject*> OnDropSuccess;

    void OnDrop(engine::PointerEventData& eventData) override;
};
