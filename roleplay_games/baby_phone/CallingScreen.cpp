/*
 * Plays one call from start to hang-up. SetView fills in the words, picture and clip, activates
 * the object and starts Ring, which sounds the ring once and then calls PlayAnimal in an endless
 * loop. The ring and the animal share one audioSource, so the clip is swapped between them. The
 * loop has no exit of its own: CloseCallingScreen or the owning page ends it by removing the
 * object.
 */
#include "roleplay_games/baby_phone/CallingScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"

namespace {

double LengthOf(const std::shared_ptr<const engine::AudioClip>& clip) { return clip ? clip->Length() : 0.0; }

}  // namespace

void CallingScreen::SetView(const std::string& name, engine::SpritePtr newSprite,
                            std::shared_ptr<const engine::AudioClip> clip) {
    AnimalAudioClip = std::move(clip);
    if (CallingText) CallingText->SetText(CallingWords(name));
    if (CallingImage) CallingImage->SetSprite(std::move(newSprite));
    GetGameObject()->SetActive(true);
    // Drops a Ring already under way, so a second SetView starts over instead of running two
    // loops.
    StopAllCoroutines();
    StartCoroutine(Ring());
}

engine::Routine CallingScreen::Ring() {
    if (audioSource && RingAudioClip) {
        audioSource->SetClip(RingAudioClip);
        audioSource->Play();
    }
    co_await engine::Wait::Seconds(LengthOf(RingAudioClip) + BabyPhoneTable::kRingPause);
    // Swapped after the ring's full length and pause; sooner would cut the ring short.
    if (audioSource) audioSource->SetClip(AnimalAudioClip);
    // A screen without an animal sound still waits between its pulses, so the loop never spins.
    const double pause = std::max(LengthOf(AnimalAudioClip), 0.0) + BabyPhoneTable::kAnimalPause;
    for (;;) {
        PlayAnimal();
        co_await engine::Wait::Seconds(pause);
    }
}

void CallingScreen::PlayAnimal() {
    if (audioSource && AnimalAudioClip) {
        audioSource->Play();
        ++animalPlays_;
    }
    engine::Transform* picture = AnimalObject.Get();
    if (!picture) return;
    const float s = BabyPhoneTable::kPulseScale;
    // The previous pulse is stopped and the size reset, so that pulses do not build on a
    // half-grown picture.
    pulse_.Kill();
    picture->SetLocalScale({1, 1, 1});
    pulse_ = engine::TransformTweens::Scale(picture, {s, s, s}, BabyPhoneTable::kCallPulseLeg);
    // The way back to normal size is a second tween started when the first ends; the Ref covers a
    // picture destroyed by then.
    pulse_.OnComplete([ref = engine::Ref<engine::Transform>(picture)] {
        if (ref) engine::TransformTweens::Scale(ref.Get(), {1, 1, 1}, BabyPhoneTable::kCallPulseLeg);
    });
}

void CallingScreen::CloseCallingScreen() {
    BabyPhoneGameController::Click();
    // Called on this path alone: a page that removes the screen itself does not trigger it.
    if (onClosed) onClosed();
    if (audioSource) audioSource->Stop();
    engine::Object::Destroy(GetGameObject());
    GetGameObject()->SetActive(false);
}

void CallingScreen::OnDestroy() { pulse_.Kill(); }
