#pragma once

#include <memory>
#include <string>

#include "platform/push/PushMessaging.h"
#include "services/cloud/ICloudMessanger.h"

namespace Brelmor::CloudMessaging {

// The second push handler: subscribes the device to the app's broadcast topic and hands the push token to
// the sign-in component (in memory). Its handlers hold it weakly, so a messenger replaced by a later
// set-up simply stops answering. The token never reaches the log.
class FirebaseCloudMessaging : public ICloudMessanger, public std::enable_shared_from_this<FirebaseCloudMessaging> {
public:
    static constexpr const char* topic = "qv_all";

    void Init() override;
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
    // How a push task ended, logged; true only when it completed.
    static bool LogTaskCompletion(const platform::PushTaskResult& task, const std::string& operation);

private:
    bool initialized_ = false;
};

}  // namespace Brelmor::CloudMessaging
