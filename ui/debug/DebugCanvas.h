#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/progress/InGameAnalyticsManager.h"

// A tester's overlay: shows today's and the week's play time in seconds, refreshed every second of game
// time while enabled, and adds the typed number of stars or levels, then reloads the current scene.
class DebugCanvas : public engine::Component {
public:
    static constexpr double kRefreshPeriod = 1.0;

    engine::Ref<engine::Text> WeeklyTime;
    engine::Ref<engine::Text> DailyTime;
    engine::Ref<engine::InputField> inputStar;
    engine::Ref<engine::InputField> inputLevel;
    engine::Ref<InGameAnalyticsManager> analytic;

    void Add5Star();
    void Add1Level();

    // A whole number, optionally signed and surrounded by spaces; nothing for any other text.
    static std::optional<int> ParseWholeNumber(std::string_view text);

protected:
    void OnEnable() override;

private:
    engine::Routine RefreshPlayTime();
    static void ReloadCurrentScene();
};
