#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "main_menu/parent_area/RateUsStarRock.h"

namespace engine {
class Transform;
}
class UIPanel;

// Asks on some launches whether the app is enjoyed: on every launch whose count is a multiple of the
// interval (5, then 14 once the feedback form was seen), the second time a scene with this component
// starts, and never again once the parent rated the app.
class RateUsSession : public engine::Component {
public:
    static constexpr int kDefaultSessions = 5;
    static constexpr const char* kIsRatedKey = "isRated";
    static constexpr const char* kFirstEntryKey = "isFirstEntry";

    int _rateus_session = kDefaultSessions;
    // Set in the scene.
    engine::Ref<UIPanel> RateUsContainer;
    std::vector<engine::Ref<engine::Transform>> RateUsStars;

    // Whether this launch asks, from the interval and the launch count.
    static bool LaunchQualifies(int interval, int launch);

    void ShowRateUsBox();
    void OnClickRateUsDialog();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ReleaseBackKey();

    RateUsStarRock starRock_;
    engine::HandlerKey back_;
    engine::HandlerKey closed_;
};
