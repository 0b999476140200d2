/*
 * Presents the finished shop. StartPhase cheers, hides the overlay's buttons and opens the result
 * popup, whose callback shows the picture; without a dialog controller the picture is shown at
 * once. The sprite is the one ScreenCaptureManager has cached, so a capture must have been taken
 * before this phase.
 */
#include "arrangement_games/flower_shop/FlowerGameOverPhase.h"

#include <algorithm>

#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/popups/DialogBoxController.h"

using com::Merrowin::Core::GameHUDManager;

void FlowerGameOverPhase::OnDisable() {
    if (engine::GameObject* panel = resultImagePanel.Get()) panel->SetActive(false);
}

void FlowerGameOverPhase::StartPhase() {
    ResultPhase::StartPhase();
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayCheerUp();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(false);
        hud->SetActiveBackButton(false);
        hud->SetActiveDoneButton(false);
    }
    DialogBoxController* dialogs = DialogBoxController::Instance.Get();
    if (!dialogs) {
        ShowPicture();
        return;
    }
    dialogs->OpenResultScreenPopup([self = engine::Ref<FlowerGameOverPhase>(this)] {
        // The popup may answer after the phase is gone, so the Ref is tested first.
        if (self) self->ShowPicture();
    });
}

void FlowerGameOverPhase::ShowPicture() {
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    engine::Image* picture = _resultSprite.Get();
    // Tested before the panel is switched on, so a missing picture never leaves an empty frame on
    // screen.
    if (!picture || !capture || !capture->CachedSprite()) {
        engine::Log::Error("FlowerGameOverPhase: no picture of the shop to show");
        return;
    }
    if (engine::GameObject* panel = resultImagePanel.Get()) panel->SetActive(true);
    const engine::SpritePtr& sprite = capture->CachedSprite();
    picture->SetSprite(sprite);
    picture->GetGameObject()->SetActive(true);
    const engine::Vector2 size{sprite->TextureRect().width, sprite->TextureRect().height};
    // Both sides are divisors below; a picture without an area keeps the size its rect already
    // has.
    if (size.x <= 0 || size.y <= 0) return;
    // The smaller ratio keeps the whole picture in the box undistorted: 1000 by 500 in a 500 by
    // 500 box gives min(0.5, 1) = 0.5, so 500 by 250.
    const float fit = std::min(pictureBox.x / size.x, pictureBox.y / size.y);
    if (auto* rect = engine::RectTransform::Of(picture->GetGameObject()))
        rect->SetSizeDelta({size.x * fit, size.y * fit});
}
