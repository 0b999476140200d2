#pragma once

#include <vector>

#include "activity_framework/phases/Phase.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace com::Merrowin::KidsMusic {

// The result: a cheer, the result popup, and behind it a picture of an instrument.
class KidsMusicResultPhase : public com::Merrowin::Core::Phase {
public:
    // Picture kSmallPictureIndex is drawn larger than the rest, so it shows at a smaller scale.
    static constexpr int kSmallPictureIndex = 1;
    static constexpr float kSmallPictureScale = 2.0f;
    static constexpr float kPictureScale = 3.0f;

    // Set in the scene; at least one picture.
    engine::Ref<engine::Image> InstrumentImage;
    std::vector<engine::SpritePtr> InstrumentSprites;

    void StartPhase() override;

    // The scale picture `index` is shown at.
    static float ScaleFor(int index) { return index == kSmallPictureIndex ? kSmallPictureScale : kPictureScale; }

private:
    void ShowPicture();
};

}  // namespace com::Merrowin::KidsMusic
