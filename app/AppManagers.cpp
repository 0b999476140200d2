#include "AppManagers.h"

#include "engine/core/GameObject.h"
#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"
#include "services/ads/AdsObjects.h"

void AppManagers::Build() {
    // The state record is loaded before anything reads it.
    LocalDataManager::Instance();
    auto* remoteSettings = engine::GameObject::Create("NewRemoteServices");
    engine::Object::DontDestroyOnLoad(remoteSettings);
    remoteSettings->AddComponent<NewRemoteServices>();
    AdsObjects::Build();
}
