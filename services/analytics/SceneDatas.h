#pragma once

#include <string>

namespace Brelmor::Analytics {

// One row of the scene-name table: a scene as the app loads it and the name analytics files it under.
struct SceneDatas {
    std::string AddressableSceneName;
    std::string AnalyticsSceneName;
};

}  // namespace Brelmor::Analytics
