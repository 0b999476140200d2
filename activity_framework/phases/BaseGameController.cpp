/*
 * Stores the chosen variant through the base setter first, then passes the same value to the
 * tracker if one exists.
 */
#include "activity_framework/phases/BaseGameController.h"

#include "activity_framework/tracking/ActivityTrackerManager.h"

namespace com::Merrowin::Core {

void BaseGameController::SetSelectedItemId(int value) {
    GameController::SetSelectedItemId(value);
    if (auto* tracker = ActivityTrackerManager::Instance()) tracker->TrackCurrentSelectedItemId(value);
}

}  // namespace com::Merrowin::Core
