/*
 * Remembers the latest picked name, replacing any earlier one, and logs it.
 */
#include "activity_framework/tracking/CheckingActivityName.h"

#include "engine/core/Log.h"

void CheckingActivityName::CurrentActivity(const std::string& name) {
    Currentlyselected_activityName = name;
    engine::Log::AppError("CurrentActivity Name :" + name);
}
