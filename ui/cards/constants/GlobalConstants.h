#pragma once

#include <chrono>
#include <string>

#include "engine/core/Wait.h"

namespace Kestrelwood::Constants {

// Shared numbers and texts of the card game.
class GlobalConstants {
public:
    // Fresh waits each time: a wait handed to a routine belongs to it.
    static engine::Wait WaitForSixSeconds() { return engine::Wait::Seconds(6); }
    static engine::Wait WaitForPointTwoSecondsRealtime() { return engine::Wait::Realtime(0.2); }

    // A neutral default; a build with a real share page sets its own.
    static inline std::string SHARE_LINK = "https://merrowin.example/share";
    static constexpr std::chrono::year_month_day DEFAULT_DATE{std::chrono::year{2020}, std::chrono::January,
                                                              std::chrono::day{1}};
    static constexpr const char* LANGUAGE_RESOURCE_PATH = "Languages/english";

    static std::string GetLevelUpString(int level, int reward);
    // How many projects a project type allows; 0 for a type it does not know.
    static int GetProjectTypeMaxCount(int projectType);
};

}  // namespace Kestrelwood::Constants
