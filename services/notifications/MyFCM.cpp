#include "services/notifications/MyFCM.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "platform/Platform.h"

void MyFCM::Start() {
    // The ready event comes only once; when the check ended before this start, it is not waited for.
    if (TheAllMotherOfInit::isFirebaseInitialized) {
        Init();
        return;
    }
    TheAllMotherOfInit::FirebaeInitIsDone.Add(this, &MyFCM::Init);
}

void MyFCM::Init() {
    if (initialized_) return;
    initialized_ = true;
    auto& push = GetWorld().Service<platform::Platform>().Get<platform::PushMessaging>();
    push.MessageReceived.Add(this, &MyFCM::OnMessageReceived);
    push.TokenReceived.Add(this, &MyFCM::OnTokenReceived);
    if (engine::PlayerPrefs::HasKey(MerrowinGameConstants::FCM_TOKEN))
        engine::Log::AppInfo("A stored push token exists");
    push.Initialize();
}

void MyFCM::OnTokenReceived(const std::string& token) {
    if (token.empty()) return;  // never replaces a good token with nothing
    const std::string& key = MerrowinGameConstants::FCM_TOKEN;
    if (!engine::PlayerPrefs::HasKey(key) || engine::PlayerPrefs::GetEncryptedString(key) != token) {
        engine::PlayerPrefs::SetEncryptedString(key, token);
        engine::PlayerPrefs::Save();
    }
    engine::Log::AppInfo("Received a push registration token");
}

void MyFCM::OnMessageReceived(const platform::PushMessage& message) {
    engine::Log::AppInfo("Received a new message from: " + message.from);
}
