#pragma once

namespace Brelmor::CloudMessaging {

// A push messenger the app sets up once the cloud services are ready.
class ICloudMessanger {
public:
    virtual ~ICloudMessanger() = default;
    virtual void Init() = 0;
};

}  // namespace Brelmor::CloudMessaging
