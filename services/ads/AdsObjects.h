#pragma once

// Places the objects the ads and the rewarded-ad gate live on for the whole run: the driver AdManager and
// the facade BRMAdsHandler wired to it, the developer overlay AdDebugger, and the RewardAdJsonController, which must
// have started before the first version fetch of the configuration.
class AdsObjects {
public:
    static constexpr const char* kObjectName = "BRMAds";

    // Once per run; a second call finds the object and does nothing.
    static void Build();
};
