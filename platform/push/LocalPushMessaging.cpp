/*
 * Supplies a locally made push token and raises scripted messages through the service's events.
 * Events and callbacks run from tasks given to the poster, not inside the call that caused them. A
 * token is made when one is first needed and then read back from the preferences; RotateToken
 * deletes it, so the next delivery makes a new one.
 */
#include "LocalPushMessaging.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AesGcm.h"

namespace platform {
namespace {

// 32 bytes from the system's generator, as hex.
std::string NewToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    // The high half of each byte comes first: 0xa7 gives "a7", so 32 bytes make 64 characters.
    // With no bytes the token stays empty, which Token treats as a failure.
    for (auto byte : engine::AesGcm::NewKey()) {
        token.push_back(kHex[byte >> 4]);
        token.push_back(kHex[byte & 0x0f]);
    }
    return token;
}

}  // namespace

LocalPushMessaging::LocalPushMessaging(engine::World& world, engine::PreferenceStore& preferences)
    : poster_(world), preferences_(preferences) {
    calls_.SetClock(&world.GetClock());
}

std::string LocalPushMessaging::Token() {
    std::string token = preferences_.GetEncryptedString(kTokenKey);
    if (token.empty()) {
        token = NewToken();
        if (token.empty()) {
            engine::Log::Error("[push] the system's random generator failed; no push token");
            return token;
        }
        preferences_.SetEncryptedString(kTokenKey, token);
        preferences_.Save();
    }
    return token;
}

void LocalPushMessaging::DeliverToken() {
    // The token is looked up when the task runs. Two rotations in a row therefore post two
    // deliveries, of which the first makes the token and the second repeats it.
    poster_.Post([this] {
        const std::string token = Token();
        if (!token.empty()) TokenReceived.Invoke(token);
    });
}

void LocalPushMessaging::Initialize() {
    calls_.Record("Initialize");
    initialized_ = true;
    DeliverToken();
}

void LocalPushMessaging::SubscribeTopic(const std::string& topic, std::function<void(const PushTaskResult&)> done) {
    calls_.Record("SubscribeTopic", {{"topic", topic}});
    // The result is copied at the call, so a later SetSubscribeResult does not alter a pending
    // answer. The topic is added before done runs, and only once.
    poster_.Post([this, topic, result = subscribeResult_, done = std::move(done)] {
        if (result.status == PushTaskResult::Status::Completed && !IsSubscribed(topic)) topics_.push_back(topic);
        if (done) done(result);
    });
}

bool LocalPushMessaging::IsSubscribed(const std::string& topic) const {
    return std::find(topics_.begin(), topics_.end(), topic) != topics_.end();
}

void LocalPushMessaging::RotateToken() {
    calls_.Record("RotateToken");
    preferences_.DeleteKey(kTokenKey);
    // Before Initialize the old token is just deleted; Initialize then delivers a new one.
    if (initialized_) DeliverToken();
}

void LocalPushMessaging::InjectMessage(PushMessage message) {
    calls_.Record("InjectMessage", {{"from", message.from}, {"message_id", message.messageId}});
    poster_.Post([this, message = std::move(message)] { MessageReceived.Invoke(message); });
}

}  // namespace platform
