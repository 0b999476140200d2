/*
 * Lays out a category page from the stored layout record and carries a tap on one of its buttons
 * through to a scene load. A tap runs OnButtonClicked, then Pulse, then CompleteClick, which asks
 * for the load. One index picks from the page's rows, listOfSubActivity and Loader alike, so the
 * three must keep the same order. The first CompleteClick that finds its row sets
 * clickedSubActivity, and later ones return at once.
 */
#include "main_menu/category_hub/CategoryPanel.h"

#include <algorithm>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "main_menu/category_hub/HubLayout.h"
#include "main_menu/category_hub/JsonManager.h"
#include "main_menu/category_hub/MerrowinActivityType.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/scene_loading/AddressableManager.h"

namespace {

using Row = CategoryHubData::Button;

// Searches the button table from value to name. A value without a row yields "NONE", which is then
// compared with record names like any other name.
const char* SubActivityName(SubActivities value) {
    for (const Row& row : CategoryHubData::kButtons) {
        if (row.subActivity == value) return row.subActivityName;
    }
    return "NONE";
}

}  // namespace

std::vector<const Row*> CategoryPanel::Rows() const {
    std::vector<const Row*> rows;
    for (const Row& row : CategoryHubData::kButtons) {
        if (row.page == category) rows.push_back(&row);
    }
    // Taps address rows by position, so the table itself may list them in any order. Indexes must
    // differ within a page, since std::sort leaves the order of equal ones open.
    std::sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->index < b->index; });
    return rows;
}

void CategoryPanel::OnPageClosed() { Page::OnPageClosed(); }

void CategoryPanel::OnPageOpened() {
    Page::OnPageOpened();
    const JsonManager* json = JsonManager::Instance();
    if (!json || !json->activityData) return;
    // Both names are lower-cased before the comparison, so case does not matter, and the first
    // record that matches wins.
    const std::string mine = HubLayout::Lower(std::string(EnumeratorExtensions::GetDescription(category)));
    const auto& records = json->activityData->ActivityData;
    auto record =
        std::find_if(records.begin(), records.end(), [&](const auto& r) { return HubLayout::Lower(r.Name) == mine; });
    if (record == records.end()) return;
    HubLayout::Apply(record->SubActivityData, listOfSubActivity,
                     [](const MerrowinActivityType& item) { return std::string(SubActivityName(item.SubActivity)); });
}

void CategoryPanel::PlayMenuNavigationSound() {
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClickSound();
}

void CategoryPanel::OnButtonClicked(int index) {
    const auto rows = Rows();
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        engine::Log::Error("CategoryPanel: no button " + std::to_string(index) + " on this page");
        return;
    }
    PlayMenuNavigationSound();
    // Loader may be shorter than the rows or hold empty entries; the tap then goes on without an
    // overlay.
    if (index < static_cast<int>(Loader.size()) && Loader[index]) {
        if (engine::Transform* overlay = Loader[index]->GetTransform()->Parent())
            overlay->GetGameObject()->SetActive(true);
    }
    TimeDelayToPlayMenu(rows[index]->analytics);
    Pulse(index, rows[index]->name);
}

void CategoryPanel::TimeDelayToPlayMenu(const std::string& value) {
    Brelmor::Analytics::AnalyticsManager::LogEvent("hopscape", "selected", value);
}

// Expects an index that is not negative, which OnButtonClicked has checked; only the upper end is
// tested here. Without a button to animate, the click completes at once, so the load does not
// depend on the pulse.
void CategoryPanel::Pulse(int index, std::string name) {
    MerrowinActivityType* button =
        index < static_cast<int>(listOfSubActivity.size()) ? listOfSubActivity[index].Get() : nullptr;
    if (!button) {
        CompleteClick(name);
        return;
    }
    engine::TransformTweens::Scale(button->GetTransform(), kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([ref = engine::Ref<CategoryPanel>(this), name] {
            // The page may be gone when the tween ends, hence the check; the name is captured by
            // value for the same reason.
            if (ref) ref->CompleteClick(name);
        });
}

void CategoryPanel::CompleteClick(const std::string& name) {
    if (clickedSubActivity) return;
    const auto rows = Rows();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const Row* r) { return name == r->name; });
    if (row == rows.end()) return;
    // Set only after the row is found, so an unknown name does not use up the page's one load.
    clickedSubActivity = true;
    if (auto* statistics = InGameAnalyticsManager::Instance()) statistics->AddActivityPlayed((*row)->subActivity);
    if (auto* tracker = ActivityTrackerManager::Instance()) tracker->CurrentSubActivity = (*row)->subActivity;
    // This is the row's own index, while OnButtonClicked uses its position; the two agree as long
    // as a page's rows are numbered from 0 without gaps.
    const int index = (*row)->index;
    engine::GameObject* loader = index < static_cast<int>(Loader.size()) ? Loader[index].Get() : nullptr;
    if (auto* loads = AddressableManager::Instance()) loads->LoadHopscapeActivityScenes((*row)->scene, loader);
}
