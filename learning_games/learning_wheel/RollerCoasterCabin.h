#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One cabin of a wheel's strip: a panel's picture on a coloured card, its label, and the rewarded-ad mark.
class RollerCoasterCabin : public engine::Component {
public:
    static constexpr double kBackgroundSeconds = 0.25;
    static constexpr double kOutlineSeconds = 0.15;
    static constexpr const char* kCategory = "Learning";

    engine::Ref<engine::Image> Thumbnail;
    engine::Ref<engine::Image> ThumbnailBG;
    engine::Ref<engine::Image> ThumbnailBGOutline;
    engine::Ref<engine::Text> activityName;
    engine::Color SelectedColor = engine::Color::White();
    engine::Color SelectedColorOutline = engine::Color::White();
    engine::Color UnSelectedColor = engine::Color::White();
    engine::Color UnSelectedColorOutline = engine::Color::White();
    engine::Ref<engine::GameObject> AdIcon;
    bool RewardAdStatus = false;
    int RewardAdIndex = 0;

    static RollerCoasterCabin* SelectedCabin() { return selected_.Get(); }
    // Deselects the cabin selected before (while it still exists) and selects this one.
    static void SetSelectedCabin(RollerCoasterCabin* cabin);

    void SetSelected(bool selected);
    // In the Merrowin edition while ads are allowed: the mark of the rewarded-ad map for this position.
    void CheckRewardAdButtonStatus();

protected:
    void Awake() override { SetSelected(false); }

private:
    static inline engine::Ref<RollerCoasterCabin> selected_;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(selected_);
};
