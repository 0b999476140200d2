/*
 * Builds the one object that carries the ads components for the whole run. It stays inactive while
 * they are added, so the facade already holds its driver when the object is activated at the end.
 */
#include "services/ads/AdsObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "services/ads/AdDebugger.h"
#include "services/ads/AdManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/rewarded_ads/RewardAdJsonController.h"

void AdsObjects::Build() {
    if (engine::GameObject::FindObjectOfType<Assets::BRMAds::BRMAdsHandler>()) return;
    auto* root = engine::GameObject::Create(kObjectName);
    root->SetActive(false);
    auto* driver = root->AddComponent<Assets::BRMAds::AdManager>();
    root->AddComponent<Assets::BRMAds::BRMAdsHandler>()->AdManager = driver;
    root->AddComponent<Assets::BRMAds::AdDebugger>();
    root->AddComponent<RewardAdJsonController>();
    engine::Object::DontDestroyOnLoad(root);
    root->SetActive(true);
}
