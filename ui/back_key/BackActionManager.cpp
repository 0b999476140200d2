/*
 * Hangs a queue on the hardware back key: Awake adds RunActionAndRemove to OnBack and OnDestroy
 * takes it off.
 */
#include "ui/back_key/BackActionManager.h"

#include "ui/back_key/HardwareInputManager.h"

void BackActionManager::Awake() {
    GenericManager<BackActionManager>::Awake();
    HardwareInputManager::OnBack.Add(this, &BackActionManager::RunActionAndRemove);
}

void BackActionManager::OnDestroy() {
    HardwareInputManager::OnBack.Remove(this, &BackActionManager::RunActionAndRemove);
}

void BackActionManager::RemoveTopMostAction() {
    if (!backActions.empty()) backActions.pop_front();
}

void BackActionManager::RunActionAndRemove() {
    if (backActions.empty()) return;
    // The action leaves the queue before it runs, so it may itself add or remove entries.
    auto action = std::move(backActions.front());
    backActions.pop_front();
    if (action) action();
}
