/*
 * Runs the dressing stage around the selected kid: the start narrates, shows that kid and hooks
 * the Done button; Done asks the game controller for the next phase; the end unhooks and hides the
 * kids. The selected index ties it together, since it picks both the clip and the placeholder that
 * is shown.
 */
#include "roleplay_games/dress_up/KDDecorationPhase.h"

#include <optional>

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "roleplay_games/dress_up/DressUpTable.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "ui/audio/MerrowinAudioController.h"

using com::Merrowin::Core::GameHUDManager;
using com::Merrowin::Core::KDGameController;

void KDDecorationPhase::StartPhase() {
    KDGameController* game = KDGameController::instance.Get();
    const std::optional<std::size_t> found =
        game ? game->SelectedIndexIn(game->placeholders.size(), "placeholders") : std::nullopt;
    // -1 when no kid is chosen.
    const long chosen = found ? static_cast<long>(found.value()) : -1;
    if (engine::AudioSource* voice = VoiceOverAudioClip.Get();
        voice && chosen >= 0 && static_cast<std::size_t>(chosen) < DecorationAudioState.size()) {
        voice->SetClip(DecorationAudioState[static_cast<std::size_t>(chosen)]);
        const MerrowinAudioController* audio = MerrowinAudioController::Instance();
        // The clip is set even with sound off; a missing audio controller counts as sound on.
        if (!audio || audio->IsSound) voice->Play();
    }
    DecorationPhase::StartPhase();
    if (game) {
        for (std::size_t i = 0; i < game->placeholders.size(); ++i) {
            engine::GameObject* root = game->placeholders[i].Get();
            if (!root) continue;
            // With no selection chosen is -1, which equals no index, so all the kid roots are
            // hidden.
            const bool shown = chosen == static_cast<long>(i);
            root->SetActive(shown);
            if (shown) {
                engine::TransformTweens::Scale(root->GetTransform(), DressUpTable::kProfile.kidScale,
                                               DressUpTable::kProfile.kidScaleSeconds);
                // A missed drop shakes the kid.
                game->shakeObj = root;
            }
        }
    }
    const TutorialController* tutorial = TutorialController::Instance();
    const bool guided = tutorial && tutorial->IsTutorialOn();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(!guided);
        // Removing before adding keeps a single registration when the phase is started again
        // without having ended.
        hud->RemoveDoneButtonListener(this, &KDDecorationPhase::OnDoneClicked);
        hud->AddOnDoneClickedListener(this, &KDDecorationPhase::OnDoneClicked);
    }
}

void KDDecorationPhase::OnDoneClicked() {
    // Unhooked before the phase changes, so another press on Done cannot advance the game a second
    // time.
    if (GameHUDManager* hud = GameHUDManager::SP.Get())
        hud->RemoveDoneButtonListener(this, &KDDecorationPhase::OnDoneClicked);
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    if (KDGameController* game = KDGameController::instance.Get()) game->ActivateNextPhase();
}

void KDDecorationPhase::EndPhase() {
    // Covers an end that did not come through OnDoneClicked, which has already dropped the
    // listener.
    if (GameHUDManager* hud = GameHUDManager::SP.Get())
        hud->RemoveDoneButtonListener(this, &KDDecorationPhase::OnDoneClicked);
    DecorationPhase::EndPhase();
    if (KDGameController* game = KDGameController::instance.Get()) {
        // KDResultPhase shows its own copy of the kid, so the originals can all be hidden.
        for (const auto& root : game->placeholders) {
            if (root) root->SetActive(false);
        }
    }
}
