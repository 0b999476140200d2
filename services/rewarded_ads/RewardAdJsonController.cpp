#include "services/rewarded_ads/RewardAdJsonController.h"

void RewardAdJsonController::Start() { instance_ = this; }

engine::Routine RewardAdJsonController::DownloadJson() {
    ++downloadJsonCalls_;
    co_return;
}
