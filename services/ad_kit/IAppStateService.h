#pragma once

#include <functional>

#include "engine/core/HandlerKey.h"
#include "services/ad_kit/APPSTATETYPE.h"

namespace brm::appstate {

// Tells its subscribers when the app pauses, resumes or quits.
class IAppStateService {
public:
    virtual ~IAppStateService() = default;
    virtual engine::HandlerKey SubscribeAppStatusChange(std::function<void(APPSTATETYPE)> handler) = 0;
    virtual void UnsubscribeAppStatusChange(engine::HandlerKey handler) = 0;
};

}  // namespace brm::appstate
