#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"

#include "engine/core/Wait.h"

namespace com::Merrowin::KidsMusic {

engine::Routine KidsMusicTutorialManager::RefreshDataTutorialData(double holdTime) {
    co_await engine::Wait::Seconds(holdTime);
    if (!isTutorialOn) co_return;
    co_await engine::Wait::Seconds(kFirstStepDelay);
    EnableTutorial();
}

}  // namespace com::Merrowin::KidsMusic
