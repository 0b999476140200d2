/*
 * Joins an instrument's keys to the note pool. Awake makes this manager the one listener of each
 * key; a press then lands in OnKeyClicked, which borrows a source, plays the clip once and hands
 * the source back after the clip's length. A press with no pool, clip or source is silently
 * dropped.
 */
#include "arrangement_games/kids_music/BaseMusicManager.h"

#include "arrangement_games/kids_music/AudioSourcePool.h"
#include "arrangement_games/kids_music/BaseMusicButton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::KidsMusic {

void BaseMusicManager::Awake() {
    // A pool set by the scene wins over the factory lookup. _keys must be filled by now, since a
    // key added later gets no listener.
    if (!_audioSourcePool) _audioSourcePool = Kestrelwood::Common::ManagerFactory::Get<AudioSourcePool>();
    for (const auto& key : _keys) {
        if (BaseMusicButton* button = key.Get()) {
            button->AddOnClickListener([self = engine::Ref<BaseMusicManager>(this)](const KidsMusicData& data) {
                if (self) self->OnKeyClicked(data);
            });
        }
    }
}

void BaseMusicManager::OnKeyClicked(const KidsMusicData& data) {
    AudioSourcePool* pool = _audioSourcePool.Get();
    if (!pool || !data.audioClip) return;
    engine::AudioSource* source = pool->Get();
    if (!source) return;
    source->SetLoop(false);
    source->SetClip(data.audioClip);
    source->Play();
    // Each note goes back on its own, so a key pressed again meanwhile takes another source.
    engine::TweenManager::Current().DelayedCall(
        data.audioClip->Length(), *pool,
        [owner = engine::Ref<AudioSourcePool>(pool), played = engine::Ref<engine::AudioSource>(source)] {
            if (owner && played) owner->Add(played.Get());
        });
}

}  // namespace com::Merrowin::KidsMusic
