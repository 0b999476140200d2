/*
 * Builds the level-up text and looks up the project limit for a type in a small table.
 */
#include "ui/cards/constants/GlobalConstants.h"

#include <algorithm>
#include <array>

namespace Kestrelwood::Constants {
namespace {

struct ProjectTypeLimit {
    int projectType;
    int maxCount;
};
// Each entry is a type and its limit: type 4 gives 2, while type 5 has no entry and gives 0.
constexpr std::array<ProjectTypeLimit, 4> kProjectTypeLimits{{{1, 3}, {2, 3}, {3, 3}, {4, 2}}};

}  // namespace

std::string GlobalConstants::GetLevelUpString(int level, int reward) {
    return "You leveled up to " + std::to_string(level) + " rank \nYou have earned " + std::to_string(reward) +
           " chips as reward";
}

int GlobalConstants::GetProjectTypeMaxCount(int projectType) {
    auto found =
        std::find_if(kProjectTypeLimits.begin(), kProjectTypeLimits.end(),
                     [projectType](const ProjectTypeLimit& limit) { return limit.projectType == projectType; });
    return found == kProjectTypeLimits.end() ? 0 : found->maxCount;
}

}  // namespace Kestrelwood::Constants
