/*
 * Cheers, opens the result popup and shows the captured picture of the room. The picture comes
 * from the capture manager's cached sprite, so the capture has to be finished before ShowPicture
 * runs. The panel around it follows the component's enabled state.
 */
#include "arrangement_games/kids_room/KidsRoomResultPhase.h"

#include <algorithm>

#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/popups/DialogBoxController.h"

void KidsRoomResultPhase::OnEnable() {
    if (engine::GameObject* panel = resultImagePanel.Get()) panel->SetActive(true);
}

void KidsRoomResultPhase::OnDisable() {
    if (engine::GameObject* panel = resultImagePanel.Get()) panel->SetActive(false);
}

void KidsRoomResultPhase::StartPhase() {
    ResultPhase::StartPhase();
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayCheerUp();
    DialogBoxController* dialogs = DialogBoxController::Instance.Get();
    // Without a dialog controller nothing would call back, so the picture is shown at once.
    if (!dialogs) {
        ShowPicture();
        return;
    }
    dialogs->OpenResultScreenPopup([self = engine::Ref<KidsRoomResultPhase>(this)] {
        if (self) self->ShowPicture();
    });
}

void KidsRoomResultPhase::ShowPicture() {
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    engine::Image* picture = _resultSprite.Get();
    // With no cached picture the image keeps its sprite and size.
    if (!picture || !capture || !capture->CachedSprite()) return;
    const engine::SpritePtr& sprite = capture->CachedSprite();
    picture->SetSprite(sprite);
    const engine::Vector2 size{sprite->TextureRect().width, sprite->TextureRect().height};
    // Keeps the divisions below away from zero.
    if (size.x <= 0 || size.y <= 0) return;
    // The smaller ratio fits the whole picture into the box without distorting it. A 500 by 500
    // picture in a box of 800 by 600 gets min(1.6, 1.2) = 1.2 and becomes 600 by 600, so small
    // pictures are enlarged too.
    const float fit = std::min(pictureBox.x / size.x, pictureBox.y / size.y);
    if (auto* rect = engine::RectTransform::Of(picture->GetGameObject()))
        rect->SetSizeDelta({size.x * fit, size.y * fit});
}
