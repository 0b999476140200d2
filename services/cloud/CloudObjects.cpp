#include "services/cloud/CloudObjects.h"

#include "engine/core/GameObject.h"
#include "services/cloud/LoginHandler.h"
#include "services/notifications/MyFCM.h"
#include "services/notifications/NewLocalNotification.h"

void CloudObjects::Build() {
    auto* messaging = engine::GameObject::Create("CloudMessaging");
    engine::Object::DontDestroyOnLoad(messaging);
    // The token keeper listens before the cloud services' check can end; the reminders go once per start.
    messaging->AddComponent<MyFCM>();
    messaging->AddComponent<NewLocalNotification>();
    FirebaseAuthAPI::LoginHandler::Instance();
}
