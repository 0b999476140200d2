/*
 * Copies the catalogue's Rhymes groups on every enable, passes through the file cache, and then
 * has the panel build its list from them. Success, failure and a missing file manager all end in
 * Populate.
 */
#include "activity_framework/gallery_panel/ActivityManager.h"

#include "activity_framework/gallery_panel/ActivitySelectionPanel.h"
#include "engine/core/Log.h"
#include "foundation/cache/FileManager.h"

void ActivityManager::OnEnable() {
    activityGroups = activitiesCollection.Rhymes;
    auto* files = FileManager::Instance();
    if (!files) {
        Populate();
        return;
    }
    // The callbacks test this reference before use, so an answer that comes after the component is
    // gone does nothing.
    engine::Ref<ActivityManager> self(this);
    // No pictures are asked for, so the cache answers at once; either answer builds the list.
    files->GetImage(
        [self](const auto&) {
            engine::Log::Info("All Images Downloaded");
            if (self) self->Populate();
        },
        this,
        [self](EFailureReason, const std::string&) {
            engine::Log::Info("Batch Download Failed");
            if (self) self->Populate();
        },
        nullptr, true, {});
}

void ActivityManager::Populate() {
    if (auto* panel = activitySelectionPanel.Get()) StartCoroutine(panel->PopulateActivities(activityGroups));
}
