#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "learning_games/learning_panels/ELearningWheelActivities.h"

namespace engine {
class Button;
}
class LearningWheelActivity;

// The panel switcher: one button steps through every panel of the scene in category order, wrapping
// after the last; the category it shows last is kept for the rest of the run.
class LearningActivityController : public engine::Component {
public:
    static inline int CurrentActivity = static_cast<int>(ELearningWheelActivities::Piano);
    static inline std::vector<engine::Ref<LearningWheelActivity>> AllActivities;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(CurrentActivity, AllActivities);

    engine::Ref<engine::Button> SwitchButton;

    void OnClickActivitySwitch();
    void GetAllActivities();
    void ExitActivity();
    // The category after `current`, 16 wrapping to 0.
    static int NextActivity(int current);

protected:
    void Start() override;

private:
    LearningWheelActivity* PanelOf(int activity) const;
    void ShowLabel();
};
