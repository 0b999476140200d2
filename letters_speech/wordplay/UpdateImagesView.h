#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletalFigure;
}

namespace WordPlayGame {

// The picture the open box reveals, on the skeletal figure: one skin per word ("ObectList/<word>") over its
// base skin, and a little dance.
class UpdateImagesView : public engine::Component {
public:
    static constexpr const char* kDanceAnimation = "dance";

    std::string baseSkin = "skin-base";
    engine::Ref<engine::SkeletalFigure> skeletonAnimation;
    std::string characterSkin;

    void UpdateObjectSkin(const std::string& name);
    void StartAnimation();
    void StopAnimation();
    void Reload();

protected:
    void OnEnable() override;
};

}  // namespace WordPlayGame
