/*
 * Shows the game's result: it hides the back button, marks the scene finished, plays the cheer and
 * opens the result popup, whose callback puts up a random instrument picture. Without a popup
 * controller the picture is shown at once.
 */
#include "arrangement_games/kids_music/KidsMusicResultPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/ResultPhase.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/popups/DialogBoxController.h"

namespace com::Merrowin::KidsMusic {

void KidsMusicResultPhase::StartPhase() {
    if (auto* hud = Core::GameHUDManager::SP.Get()) hud->SetActiveBackButton(false);
    Phase::StartPhase();
    ::Merrowin::Common::ResultPhase::MarkSceneFinished();
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) sounds->PlayCheerUp();
    if (auto* dialogs = DialogBoxController::Instance.Get()) {
        // The callback may run after this phase is gone, so it tests its Ref first.
        dialogs->OpenResultScreenPopup([self = engine::Ref<KidsMusicResultPhase>(this)] {
            if (self) self->ShowPicture();
        });
    } else {
        engine::Log::Error("KidsMusicResultPhase: no popup controller for the result");
        ShowPicture();
    }
}

void KidsMusicResultPhase::ShowPicture() {
    // Clears the instruments BeginPress recorded, even when there is no picture to show.
    if (auto* tracker = ActivityTrackerManager::Instance()) tracker->KidsMusicActivityTrackerList.clear();
    engine::Image* image = InstrumentImage.Get();
    if (!image || InstrumentSprites.empty()) return;
    const int a = engine::Random::Range(0, static_cast<int>(InstrumentSprites.size()));
    image->SetSprite(InstrumentSprites[static_cast<std::size_t>(a)]);
    // The drawn index also picks the scale: picture 1 shows at 2, the others at 3.
    const float scale = ScaleFor(a);
    image->GetTransform()->SetLocalScale({scale, scale, scale});
}

}  // namespace com::Merrowin::KidsMusic
