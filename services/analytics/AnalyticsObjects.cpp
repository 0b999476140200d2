/*
 * Creates the kept analytics object inactive, adds the facade before the timer that logs through
 * it, and activates it once both are in place; an existing facade makes the call do nothing.
 */
#include "AnalyticsObjects.h"

#include "AnalyticsManager.h"
#include "AnalyticsTimer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

void AnalyticsObjects::Build() {
    if (engine::GameObject::FindObjectOfType<Brelmor::Analytics::AnalyticsManager>()) return;
    auto* root = engine::GameObject::Create(kObjectName);
    root->SetActive(false);
    root->AddComponent<Brelmor::Analytics::AnalyticsManager>();
    root->AddComponent<Brelmor::Analytics::AnalyticsTimer>();
    engine::Object::DontDestroyOnLoad(root);
    root->SetActive(true);
}
