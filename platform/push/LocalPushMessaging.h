#pragma once

#include <optional>

#include "platform/support/MainThreadPoster.h"
#include "PushMessaging.h"
#include "engine/storage/PreferenceStore.h"

namespace platform {

// The desktop's push messaging: a random token made once per install and kept in the encrypted preference
// variant (under kTokenKey), never written to a log or the call record. Nothing arrives from outside on a
// desktop, so messages, token rotation and the topic task's outcome are scripted.
class LocalPushMessaging : public PushMessaging {
public:
    static constexpr const char* kTokenKey = "platform.push_token";

    LocalPushMessaging(engine::World& world, engine::PreferenceStore& preferences);

    void Initialize() override;
    void SubscribeTopic(const std::string& topic, std::function<void(const PushTaskResult&)> done) override;

    // Scripting.
    void RotateToken();
    void InjectMessage(PushMessage message);
    void SetSubscribeResult(PushTaskResult result) { subscribeResult_ = std::move(result); }
    bool IsSubscribed(const std::string& topic) const;

private:
    std::string Token();
    void DeliverToken();

    MainThreadPoster poster_;
    engine::PreferenceStore& preferences_;
    PushTaskResult subscribeResult_;
    std::vector<std::string> topics_;
    bool initialized_ = false;
};

}  // namespace platform
