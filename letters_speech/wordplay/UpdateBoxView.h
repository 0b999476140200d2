#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletalFigure;
}

namespace WordPlayGame {

// The gift box on the skeletal figure: each round it takes the next colour skin over its base skin
// (green, purple, red, yellow, then green again), and its animation opens the lid.
class UpdateBoxView : public engine::Component {
public:
    static constexpr const char* kOpenAnimation = "open";

    std::string baseSkin = "box-base";
    engine::Ref<engine::SkeletalFigure> skeletonAnimation;
    std::string boxSkin;
    int counter = 0;
    std::vector<std::string> giftSkins{"GreenSkin", "PurpleSkin", "RedSkin", "YellowSkin"};

    void UpdateBoxSkin();
    void StartAnimation();
    void StopAnimation();
    void Reload();

protected:
    void OnEnable() override;
};

}  // namespace WordPlayGame
