/*
 * Waits a moment, then hands the groups to the scrolling list, and separately takes the back
 * button to the main menu.
 */
#include "activity_framework/gallery_panel/ActivitySelectionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scrolling/UIScrollable.h"

engine::Routine ActivitySelectionPanel::PopulateActivities(std::vector<GameData::ActivityGroup> groups) {
    co_await engine::Wait::Seconds(kPopulateDelay);
    engine::Log::Info("populate");
    if (!groups.empty()) {
        // Copied here because the same groups are moved into the list just below; swapping the two
        // would store an empty vector.
        _currentActivityGroups = groups;
        if (auto* list = GalleryScrollable.Get()) {
            list->SetPrefab(itemTemplate.Get())
                .SetData(std::move(groups))
                .SetFunction([](const std::any&, int, engine::GameObject*) {})
                .Initialize();
        }
    }
    co_await engine::Wait::EndOfFrame();
}

void ActivitySelectionPanel::PressBack() {
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(UISceneLoader::kMainMenuScene, false);
}
