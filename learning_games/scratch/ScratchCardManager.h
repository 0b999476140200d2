#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

class EraseProgress;
class ScratchCard;
class ScratchingActivityManager;

// Sets the scratch card up when it is created: the variant its render kind asks for, a random cover and
// the brush.
class ScratchCardManager : public engine::Component {
public:
    enum class ScratchCardRenderType { MeshRenderer = 0, SpriteRenderer = 1, CanvasRenderer = 2 };

    ScratchCardRenderType RenderType = ScratchCardRenderType::CanvasRenderer;
    engine::SpritePtr EraseTexture;
    engine::Ref<ScratchingActivityManager> scratchingActivityManager;
    engine::Ref<ScratchCard> Card;
    engine::Ref<EraseProgress> Progress;
    // Only the canvas variant is drawn by this app; the others stay hidden when present.
    engine::Ref<engine::GameObject> MeshCard;
    engine::Ref<engine::GameObject> SpriteCard;
    engine::Ref<engine::GameObject> ImageCard;

    void SetEraseTexture(const engine::SpritePtr& texture);

protected:
    void Awake() override;
};
