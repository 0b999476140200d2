#pragma once

#include "platform/PlatformSettings.h"
#include "ScriptedAdsNetwork.h"

namespace platform {

// The desktop's ads network: the scripted network, its script read from <data>/platform/ads.json when
// there is one (else every unit fills and every ad closes after a second).
class LocalAdsNetwork : public ScriptedAdsNetwork {
public:
    static constexpr const char* kFileName = "ads.json";

    LocalAdsNetwork(engine::World& world, const PlatformSettings& settings);
};

}  // namespace platform
