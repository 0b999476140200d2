#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SceneDatas.h"

namespace Brelmor::Analytics {

// The scene-name table the analytics facade looks values up in. BuiltIn() is the app's own table.
class AnalyticsSceneDatas {
public:
    std::vector<SceneDatas> sceneDatas;

    static const AnalyticsSceneDatas& BuiltIn();
    // The lower-cased analytics name of the first row whose scene name matches in any letter case.
    const SceneDatas* Find(std::string_view sceneName) const;
};

}  // namespace Brelmor::Analytics
