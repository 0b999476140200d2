/*
 * Connects the platform's push service to the app. Init registers the token and message handlers,
 * asks for the topic and then starts the service; tokens go on to the sign-in component, while a
 * message leaves only a log line naming its sender.
 */
#include "services/cloud/FirebaseCloudMessaging.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Platform.h"
#include "services/cloud/LoginHandler.h"

namespace Brelmor::CloudMessaging {

void FirebaseCloudMessaging::Init() {
    if (initialized_) return;  // one set of handlers, however often the ready event comes
    engine::Log::AppError("FirebaseCloudMessaging: setting up push messaging");
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Error("[push] there is no world, so no push messaging");
        return;
    }
    // Set only after a world was found, so an Init that came too early can be repeated.
    initialized_ = true;
    auto& push = world->Service<platform::Platform>().Get<platform::PushMessaging>();
    // Needs an object already owned by a shared_ptr; otherwise this pointer is empty and both
    // handlers do nothing.
    std::weak_ptr<FirebaseCloudMessaging> self = weak_from_this();
    // Both handlers are added before Initialize below, so a token or message delivered during the
    // start finds them in place.
    push.TokenReceived.Add([self](const std::string& token) {
        if (auto messenger = self.lock()) messenger->OnTokenReceived(token);
    });
    push.MessageReceived.Add([self](const platform::PushMessage& message) {
        if (auto messenger = self.lock()) messenger->OnMessageReceived(message);
    });
    push.SubscribeTopic(topic,
                        [](const platform::PushTaskResult& result) { LogTaskCompletion(result, "SubscribeAsync"); });
    // The platform hands a new subscriber the current token.
    push.Initialize();
}

void FirebaseCloudMessaging::OnTokenReceived(const std::string& token) {
    // With no sign-in component alive the token is dropped, as no copy is kept here.
    if (auto* login = FirebaseAuthAPI::LoginHandler::Instance()) login->fcmToken = token;
    engine::Log::AppError("FirebaseCloudMessaging: received a registration token");
}

void FirebaseCloudMessaging::OnMessageReceived(const platform::PushMessage& message) {
    engine::Log::AppError("Received a new message from: " + message.from);
}

bool FirebaseCloudMessaging::LogTaskCompletion(const platform::PushTaskResult& task, const std::string& operation) {
    using Status = platform::PushTaskResult::Status;
    // A faulted task with two error codes logs three lines, the general one first.
    switch (task.status) {
        case Status::Cancelled:
            engine::Log::Error(operation + " canceled.");
            return false;
        case Status::Faulted:
            engine::Log::Error(operation + " encounted an error.");
            // The push service reports its own errors by their code names.
            for (const auto& error : task.errors) engine::Log::Error("Error." + error + ": " + operation + " failed");
            return false;
        case Status::Completed:
            engine::Log::AppError(operation + " completed");
            return true;
    }
    // Reached only by a status outside the three cases, which counts as not completed.
    return false;
}

}  // namespace Brelmor::CloudMessaging
