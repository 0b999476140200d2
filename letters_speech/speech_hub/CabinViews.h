#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class SceneLoadOperation;
class Text;
}  // namespace engine

// One tile of the speech hub: picture, title, badges and the progress ring of its scene load.
class CabinViews : public engine::Component {
public:
    engine::Ref<engine::Image> Thumbnail;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> ThumbnailProgressionImage;  // the ring; its first child's fill is the progress
    float fillamoutval = 0;
    engine::Ref<engine::GameObject> NewTag, CommingSoon, AdIcon;
    int RewardAdIndex = 0;
    bool RewardAdStatus = false;
    std::string key;  // the picture's name: a category or a quiz mode

    void ShowProgress(float progress);
    // Follows an asynchronous load on the ring until it is done.
    void Follow(std::shared_ptr<engine::SceneLoadOperation> load);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<engine::SceneLoadOperation> load_;
};
