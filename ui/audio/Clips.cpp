/*
 * Linear lookup returning a pointer into clipList, valid only until that vector changes.
 */
#include "ui/audio/Clips.h"

const ClipDetails* Clips::Find(SubActivities activity) const {
    for (const auto& record : clipList) {
        if (record.activity == activity) return &record;
    }
    return nullptr;
}
