/*
 * Spawn makes the object and CreateInstance adds the source, starts the clip and schedules the
 * removal, so a caller has nothing to stop or free.
 */
#include "learning_games/music_keys/AutoDestroyingAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

engine::GameObject* AutoDestroyingAudioSource::Spawn(std::shared_ptr<const engine::AudioClip> clip) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    object->AddComponent<AutoDestroyingAudioSource>()->CreateInstance(std::move(clip));
    return object;
}

void AutoDestroyingAudioSource::CreateInstance(std::shared_ptr<const engine::AudioClip> clip) {
    auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
    // The clip is set only after the source exists, so Play is called by hand.
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->Play();
    engine::Object::Destroy(GetGameObject(), kLifetime);
}
