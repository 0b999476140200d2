#pragma once

#include "activity_framework/phases/ResultPhase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The finished shop: the cheer, the result popup, and the shop's picture in its frame beside it; the
// overlay's buttons go.
class FlowerGameOverPhase : public Merrowin::Common::ResultPhase {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _resultSprite;
    engine::Ref<engine::GameObject> resultImagePanel;
    // The frame the picture is fitted into.
    engine::Vector2 pictureBox{500, 500};

    void StartPhase() override;
    void EndPhase() override { ResultPhase::EndPhase(); }
    void ShowPicture();

protected:
    void OnDisable() override;
};
