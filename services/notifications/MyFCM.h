#pragma once

#include <string>

#include "engine/core/Component.h"

namespace platform {
struct PushMessage;
}

// Keeps the device's push token under "Fcm_Token", only through the encrypted preference variant and only
// when it is new, and logs incoming push messages. It starts listening once the cloud services are ready;
// the token itself never reaches the log.
class MyFCM : public engine::Component {
public:
    void Init();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);

protected:
    void Start() override;

private:
    bool initialized_ = false;
};
