/*
 * Runs the star popup that pays out a finished treat. On start it reveals the treat picked in the
 * GameController and schedules its bite; SetStars, called separately, records the completed game
 * and lights the stars. The collect button closes the popup and adds the table's fixed amount,
 * whatever number of stars is lit.
 */
#include "arrangement_games/icecream_maker/IcecreamCollectStarsPopup.h"

#include <optional>

#include "activity_framework/phases/GameController.h"
#include "activity_framework/tracking/SubActivities.h"
#include "arrangement_games/icecream_maker/IcecreamTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "foundation/progress/LevelTrackerManager.h"

namespace Merrowin::Game::Popups {

void IcecreamCollectStarsPopup::Start() {
    Popup::Start();
    const com::Merrowin::Core::GameController* game = com::Merrowin::Core::GameController::Instance();
    const std::optional<std::size_t> index = game ? game->SelectedIndexIn(itemList.size(), "itemList") : std::nullopt;
    engine::GameObject* item = index ? itemList[*index].Get() : nullptr;
    if (!item) return;
    item->SetActive(true);
    // The callback holds a Ref because the treat may be destroyed before the delay ends; the bite
    // is then skipped.
    Invoke("ShowBite", IcecreamTable::kProfile.biteSeconds, [ref = engine::Ref<engine::GameObject>(item)] {
        engine::Transform* bite = ref ? ref->GetTransform()->Find(kBite) : nullptr;
        if (bite) bite->GetGameObject()->SetActive(true);
    });
}

void IcecreamCollectStarsPopup::SetStars(int number) {
    if (InGameAnalyticsManager* progress = InGameAnalyticsManager::Instance())
        progress->AddActivityCompleted(SubActivities::ICECREAM_MAKER);
    // All stars go dark first, so a second call with a lower number leaves none lit from before.
    for (const auto& star : stars) {
        if (star) star->SetActive(false);
    }
    // With five stars, 3 lights indexes 0 to 2 and 7 stops at the fifth.
    for (int i = 0; i < number && i < static_cast<int>(stars.size()); ++i) {
        if (stars[static_cast<std::size_t>(i)]) stars[static_cast<std::size_t>(i)]->SetActive(true);
    }
}

void IcecreamCollectStarsPopup::OnClick_Collect() {
    Close();
    if (LevelTrackerManager* tracker = LevelTrackerManager::Instance())
        tracker->AddPlayerStar(IcecreamTable::kProfile.collectStars);
}

}  // namespace Merrowin::Game::Popups
