/*
 * Plays the finish: a cheer, the result popup, and the captured picture scaled into a frame beside
 * it. StartPhase hands ShowPicture to the popup as a callback, or calls it directly when there is
 * no dialog controller, then hides the HUD's tutorial, back and done buttons.
 */
#include "arrangement_games/birthday_party/BirthdayPartyResultPhase.h"

#include <algorithm>

#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/popups/DialogBoxController.h"

// The panel sits on a canvas outside this phase's own object, so it has to be switched on and off
// together with the phase.
void BirthdayPartyResultPhase::OnEnable() {
    if (engine::GameObject* panel = resultImagePanel.Get()) panel->SetActive(true);
}

void BirthdayPartyResultPhase::OnDisable() {
    if (engine::GameObject* panel = resultImagePanel.Get()) panel->SetActive(false);
}

void BirthdayPartyResultPhase::StartPhase() {
    ResultPhase::StartPhase();
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayCheerUp();
    if (DialogBoxController* dialogs = DialogBoxController::Instance.Get()) {
        dialogs->OpenResultScreenPopup([self = engine::Ref<BirthdayPartyResultPhase>(this)] {
            if (self) self->ShowPicture();
        });
    } else {
        ShowPicture();
    }
    if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(false);
        hud->SetActiveBackButton(false);
        hud->SetActiveDoneButton(false);
    }
}

void BirthdayPartyResultPhase::ShowPicture() {
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    engine::Image* picture = _resultSprite.Get();
    if (!picture || !capture || !capture->CachedSprite()) return;
    const engine::SpritePtr& sprite = capture->CachedSprite();
    picture->SetSprite(sprite);
    const engine::Vector2 size{sprite->TextureRect().width, sprite->TextureRect().height};
    if (size.x <= 0 || size.y <= 0) return;
    // The smaller ratio keeps the whole picture inside the box without stretching it: a 720 x 1280
    // capture in a 360 x 360 box gives min(0.5, 0.28125), so it shows at 202.5 x 360.
    const float fit = std::min(pictureBox.x / size.x, pictureBox.y / size.y);
    if (auto* rect = engine::RectTransform::Of(picture->GetGameObject()))
        rect->SetSizeDelta({size.x * fit, size.y * fit});
}
