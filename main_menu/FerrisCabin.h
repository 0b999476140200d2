#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "ui/panels/UIPanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A cabin of the main-menu wheel: its picture (whose sprite name is the cabin's key in the wheel's table),
// caption, blinking lamp, rewarded-ad marker and the progress ring that the tapped cabin shows while its
// scene loads. It never blocks the menu's back key.
class FerrisCabin : public UIPanel {
public:
    static constexpr float kProgressThreshold = 0.1f;
    static constexpr double kFrameSeconds = 0.3;

    // Set in the scene.
    engine::Ref<engine::Image> Thumbnail;
    engine::Ref<engine::Image> thumbnailImage;  // the picture the frame animation changes
    engine::Ref<engine::Text> Name;
    std::vector<engine::SpritePtr> animationSprites;
    engine::Ref<engine::GameObject> ThumbnailProgressionImage;  // its first child's fill shows the load
    engine::Ref<engine::GameObject> AdIcon;
    std::string LabelName;  // the category in the rewarded-ad map

    engine::SpritePtr sprite;  // the picture last set by SetImage
    std::string audioName;
    float fillamoutval = 0.0f;
    bool Reward_Ad_Status = false;

    void SetImage(engine::SpritePtr picture);
    void ReloadImage();
    void EnableIconBuffer();
    // The frames 0, 1, ..., n-1, 1, ..., n-1, ... every 0.3 s from 0.3 s on; frame 0 shows once.
    engine::Routine StartAnim();
    // The key the wheel's table knows the cabin by: its picture's sprite name.
    std::string Key() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Image* ProgressFill() const;
};
