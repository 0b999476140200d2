#include "ui/scenery/MoveGameObjectsForAds.h"

#include <string_view>

#include "engine/scene/SceneManager.h"
#include "roleplay_games/dress_up/KDGameController.h"

namespace {

// The one scene whose layout shifts; "JuicerMain" and every other scene keep theirs.
constexpr std::string_view kDressUpScene = "KidsDressingMain";

}  // namespace

void MoveGameObjectsForAds::Move() {
    auto* scenes = engine::SceneManager::Current();
    if (!scenes || scenes->ActiveSceneName() != kDressUpScene) return;
    using com::Merrowin::Core::KDGameController;
    if (KDGameController* controller = KDGameController::instance.Get()) controller->MovePanel();
}
