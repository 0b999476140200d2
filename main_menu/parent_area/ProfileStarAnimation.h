#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The profile badge: the child's name and avatar, the level, and the stars towards the next level
// (a level is full at level x 25 stars), with a flight of star pictures into the bar.
class ProfileStarAnimation : public engine::Component {
public:
    static constexpr const char* kShownLevelKey = "ShownLevel";
    static constexpr float kStarsPerLevel = 25.0f;
    static constexpr double kFlightSeconds = 0.5;
    static constexpr double kShrinkDelay = 0.1;
    static constexpr double kShrinkSeconds = 0.4;
    static constexpr double kShowSeconds = 2.0;

    // Set in the scene.
    engine::Ref<engine::Text> profileName;
    engine::Ref<engine::Image> ProfileImage;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _starText;
    engine::Ref<engine::Image> _starFillBar;
    engine::Ref<engine::GameObject> animObj;
    std::vector<engine::Ref<engine::GameObject>> moveteen;
    engine::Ref<engine::GameObject> TargetTween;
    // The completion of the current flight, and the star in flight (not reset between flights).
    std::function<void()> set;
    int i = 0;

    // stars / (level x 25); an empty bar for a level below 1, which only damaged data gives.
    static float StarFill(int level, int stars);

    void StartStarAnim(std::function<void()> onComplete);
    void PushTween(int index);
    void tweenFinished();
    void StartStarAnimAsync(std::function<void()> onComplete);
    void OnComplete(const std::function<void()>& action);

protected:
    void OnEnable() override;
};
