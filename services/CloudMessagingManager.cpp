/*
 * Creates the messenger and ties its start to the sign-in's ready event. Removing the old handler
 * first leaves one wait after repeated calls, and the handler's weak pointer keeps no messenger
 * alive.
 */
#include "services/CloudMessagingManager.h"

#include "services/cloud/FirebaseCloudMessaging.h"
#include "services/cloud/LoginHandler.h"

void CloudMessagingManager::Init() {
    ++initCalls;
    auto& ready = FirebaseAuthAPI::LoginHandler::OnFirebaseInitDone;
    ready.Remove(waitForReady_);
    auto messenger = std::make_shared<Brelmor::CloudMessaging::FirebaseCloudMessaging>();
    messanger = messenger;
    waitForReady_ = engine::HandlerKey::NewToken();
    ready.Add(waitForReady_, [weak = std::weak_ptr<Brelmor::CloudMessaging::FirebaseCloudMessaging>(messenger)] {
        if (auto current = weak.lock()) current->Init();
    });
}
