#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One tile of the activity selection screen. Its set-up runs when the controller first shows it, after it
// was given its place in the rewarded-ad map: in the Merrowin edition with ads allowed it reads its mark
// there; the progress ring starts hidden and empty.
class ActivityCabin : public engine::Component {
public:
    // Set in the tile.
    engine::Ref<engine::Image> Thumbnail;
    // The card behind the picture, coloured by the activity.
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::GameObject> ThumbnailProgressionImage;
    // The ring's fill, its first child.
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::GameObject> newTextUI;
    engine::Ref<engine::GameObject> AdIcon;
    float fillamoutval = 0.0f;

    // Set by the controller before the tile is shown.
    int RewardAdIndex = 0;
    // Whether a tap must first show a rewarded ad.
    bool RewardAdStatus = false;
    // The entry's own name, which a tap is matched by: the caption follows the language.
    std::string activityName;

    void SetImage(engine::SpritePtr sprite);
    void Decorate(engine::Color colour);
    std::string Caption() const;
    const std::string& Key() const { return activityName; }
    void ShowProgress(bool shown);
    void SetProgress(float fill);

protected:
    void Awake() override;
    void OnDisable() override;
};
