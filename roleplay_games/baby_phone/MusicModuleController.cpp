/*
 * Swaps a random looping tune with the background music; the audio source's own playing state
 * decides which way a press goes, so no separate flag is kept.
 */
#include "roleplay_games/baby_phone/MusicModuleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace {

void BackgroundMusic(bool on) {
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>())
        sounds->TurnBackgroundMusicONOFF(on);
}

}  // namespace

void MusicModuleController::Awake() {
    if (_audioSource) _audioSource->SetLoop(true);
    if (_musicButton)
        _musicButton->OnClick().Add([self = engine::Ref<MusicModuleController>(this)] {
            // The Ref is tested first, so a press after this component is gone does nothing.
            if (self) self->OnMusicButtonClicked();
        });
}

void MusicModuleController::OnMusicButtonClicked() {
    if (!_audioSource) return;
    if (_audioSource->IsPlaying()) {
        _audioSource->Stop();
        BackgroundMusic(true);
        return;
    }
    BabyPhoneGameController::MarkUsed();
    // With no tunes the press still counts as use, but the background music keeps playing because
    // it is switched off only after Play.
    if (_musicList.empty()) return;
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_musicList.size())));
    _audioSource->SetClip(_musicList[at].SoundClip);
    _audioSource->Play();
    BackgroundMusic(false);
}

void MusicModuleController::OnDisable() {
    if (_audioSource) _audioSource->Stop();
}
