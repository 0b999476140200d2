#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/support/RecordedService.h"
#include "engine/core/Event.h"

namespace platform {

struct PushMessage {
    std::string from;
    std::string messageId;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

// A background task's outcome, as the platform reports it.
struct PushTaskResult {
    enum class Status { Completed, Cancelled, Faulted };
    Status status = Status::Completed;
    std::vector<std::string> errors;  // error-code names when faulted
};

// Push messaging. The token arrives after Initialize and again whenever it changes; callers must never
// log it. Messages and the topic task arrive on later frames.
class PushMessaging : public RecordedService {
public:
    virtual void Initialize() = 0;
    virtual void SubscribeTopic(const std::string& topic, std::function<void(const PushTaskResult&)> done) = 0;

    engine::Event<const std::string&> TokenReceived;
    engine::Event<const PushMessage&> MessageReceived;
};

}  // namespace platform
