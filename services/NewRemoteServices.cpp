#include "services/NewRemoteServices.h"

#include "engine/core/Log.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"

void NewRemoteServices::Start() {
    instance_ = this;
    InitializeRemoteConfig();
}

void NewRemoteServices::InitializeRemoteConfig() {
    ++initializeCalls_;
    const std::string& package = TheAllMotherOfInit::PackageName;
    if (package == MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID) {
        remoteConfigId_ = GlobalConstant::DevelopmentConfigId();
    } else if (package == MerrowinGameConstants::MERROWIN_BUNDLE_ID) {
        remoteConfigId_ = GlobalConstant::ProdRemoteConfigId();
    } else {
        remoteConfigId_.clear();  // the service's default environment
    }
    engine::Log::AppError("RemoteConfigId: " + remoteConfigId_);
}
