/*
 * Introduces one animal: its name clip plays, then the manager's pose routine starts, then the
 * animal's own sound follows and the food buttons are enabled. Start and the button's tap enter
 * the same chain through PlayAnimationWithSound, the tap with no name clip and no wait for one.
 * The voice source belongs to the manager and is shared, so it is stopped before each new sound.
 */
#include "learning_games/animal_feed/AnimalObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "learning_games/animal_feed/AnimalFeedManager.h"

void AnimalObject::OnEnable() {
    if (engine::Button* b = button.Get())
        b->OnClick().Add(
            clickKey_, [this] { OnClickItem(); }, RegistryKey());
}

void AnimalObject::OnDisable() {
    if (engine::Button* b = button.Get()) b->OnClick().Remove(clickKey_);
}

void AnimalObject::Start() {
    AnimalFeedManager* manager = animalFeedManager.Get();
    if (!manager) return;
    // The flag turns true when the intro starts, so an animal that starts afterwards speaks
    // without waiting for it.
    if (manager->isFirstTime) {
        PlaySound();
        return;
    }
    manager->isFirstTime = true;
    engine::Ref<AnimalObject> self(this);
    manager->PlayTag(AnimalFeedManager::kIntroTag, [self] {
        if (self) self->PlaySound();
    });
}

void AnimalObject::OnClickItem() { PlayAnimationWithSound(0); }

void AnimalObject::PlaySound() {
    AnimalFeedManager* manager = animalFeedManager.Get();
    engine::AudioSource* voice = manager ? manager->audioSource.Get() : nullptr;
    double length = 0;
    if (voice) {
        voice->Stop();
        if (audioClip) {
            voice->SetClip(audioClip);
            voice->Play();
        }
        // Without an audioClip of its own, the length comes from whatever clip the source still
        // holds.
        if (voice->Clip()) length = voice->Clip()->Length();
    }
    PlayAnimationWithSound(length);
}

void AnimalObject::PlayAnimationWithSound(double seconds) {
    AnimalFeedManager* manager = animalFeedManager.Get();
    // With no sound the pose and both waits are skipped, but the buttons are still enabled.
    if (!animalSound) {
        if (manager) manager->ToggleAnimalOptionButtons(true);
        return;
    }
    StartCoroutine(SoundAfter(seconds));
}

engine::Routine AnimalObject::SoundAfter(double seconds) {
    co_await engine::Wait::Seconds(seconds);
    if (AnimalFeedManager* manager = animalFeedManager.Get()) {
        manager->ResetAnimation();
        manager->StartPoseRoutine();
    }
    co_await engine::Wait::Seconds(1.0);
    // Fetched again because the manager may be destroyed during the wait.
    AnimalFeedManager* manager = animalFeedManager.Get();
    if (!manager) co_return;
    if (engine::AudioSource* voice = manager->audioSource.Get()) {
        voice->Stop();
        voice->PlayOneShot(animalSound);
    }
    manager->ToggleAnimalOptionButtons(true);
}
