#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The rewarded-ad gate's map of marked menu items. So far the download routine the configuration road
// starts at each version fetch; the map file and its queries come with the rewarded-ad gate.
class RewardAdJsonController : public engine::Component {
public:
    // Set when the component starts; the one started last wins.
    static RewardAdJsonController* Instance() { return instance_.Get(); }

    // Refreshes the map file; does nothing yet but count its runs.
    engine::Routine DownloadJson();
    int DownloadJsonCalls() const { return downloadJsonCalls_; }

protected:
    void Start() override;

private:
    static inline engine::Ref<RewardAdJsonController> instance_;
    int downloadJsonCalls_ = 0;
};
