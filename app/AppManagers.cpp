#include "AppManagers.h"

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "engine/core/GameObject.h"
#include "foundation/progress/PlayRecordObjects.h"
#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"
#include "services/analytics/AnalyticsObjects.h"
#include "services/ads/AdsObjects.h"
#include "services/cloud/CloudObjects.h"
#include "services/store_update/StoreUpdateObjects.h"
#include "ui/fitting/AdaptingEventSystemDragThreshold.h"

void AppManagers::Build() {
    // The state record is loaded before anything reads it.
    LocalDataManager* record = LocalDataManager::Instance();
    if (record && !StartLanguage.empty()) {
        record->SaveData().CurrentLanguage = StartLanguage;
        record->Save();
    }
    AnalyticsObjects::Build();
    auto* remoteSettings = engine::GameObject::Create("NewRemoteServices");
    engine::Object::DontDestroyOnLoad(remoteSettings);
    remoteSettings->AddComponent<NewRemoteServices>();
    AdsObjects::Build();
    CloudObjects::Build();
    PlayRecordObjects::Build();
    StoreUpdateObjects::Build();
    // The menus note the chosen game in it before its scene loads.
    ActivityTrackerManager::PlaceOnce();
    // The event system lives for the whole run, so its drag threshold is fitted to the screen once.
    auto* dragThreshold = engine::GameObject::Create("AdaptingEventSystemDragThreshold");
    engine::Object::DontDestroyOnLoad(dragThreshold);
    dragThreshold->AddComponent<AdaptingEventSystemDragThreshold>();
}
