/*
 * Plays the hub's entry slide with its sounds while the shared AUTOSCROLLISDONE flag is unset, and
 * turns the background music on at every enable. The flag is static, so it outlasts this
 * component.
 */
#include "main_menu/category_hub/AutoScrolling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/GameInitializer.h"

void AutoScrolling::OnEnable() {
    if (!MerrowinGameConstants::AUTOSCROLLISDONE) UpdateScroolView();
    if (auto* audio = MerrowinAudioController::Instance()) audio->TurnBackgroundMusicONOFF(true);
}

void AutoScrolling::Start() { sp = this; }

void AutoScrolling::OnDestroy() { slide_.Kill(); }

void AutoScrolling::UpdateScroolView() {
    auto* audio = MerrowinAudioController::Instance();
    if (audio) audio->PlayHopscapeAudioClip();
    if (engine::GameObject* view = scrollView.Get()) {
        engine::Transform* at = view->GetTransform();
        engine::Vector3 place = at->LocalPosition();
        place.x = fromX;
        at->SetLocalPosition(place);
        // Stops an earlier slide first, so that two tweens never pull at the same x.
        slide_.Kill();
        slide_ = engine::TransformTweens::LocalMoveX(at, 0.0f, kSlideSeconds).SetEase(engine::Ease::Linear);
    }
    if (audio) audio->PlayAutoScrollSound();
    // Both flags are set even when there is no view to move, so the hub counts as open either way.
    MerrowinGameConstants::AUTOSCROLLISDONE = true;
    Kestrelwood::Common::GameInitializer::IsMainmenu = false;
}
