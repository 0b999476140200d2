#include "ui/PopupManager.h"

void PopupManager::Awake() { instance = this; }

// Nothing to decide yet: no popup timer is running.
void PopupManager::CheckingTimerToShowPopups() {}

// Nothing to fetch yet: the other apps' catalogue is not read.
void PopupManager::GetOtherAppsData() {}
