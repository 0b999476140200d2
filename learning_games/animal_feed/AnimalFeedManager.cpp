/*
 * Runs the rounds of a feeding game: deal an animal, offer its food among others, judge what the
 * child gives it, then move on. NewGame sets a round up and gameon guards it; OnTargetReached
 * sends a given food down the right or the wrong branch. The right branch runs through a timer,
 * the chew sound and the round's ending to Winsequence, which clears gameon and deals again; the
 * next button ends up there too. The steps share currentAnimalObject, currentOptions and posing_.
 */
#include "learning_games/animal_feed/AnimalFeedManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "learning_games/animal_feed/AnimalFeedTable.h"
#include "learning_games/animal_feed/AnimalObject.h"
#include "learning_games/animal_feed/AnimalOptionButton.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/AudioController.h"

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void SetInteractable(engine::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void AnimalFeedManager::Awake() { round.RequestBanner(); }

void AnimalFeedManager::OnEnable() {
    round.LogEntry();
    round.AddBackHandler(this, [this] { OnClickBack(); });
}

void AnimalFeedManager::OnDisable() { round.RemoveBackHandler(); }

void AnimalFeedManager::Start() {
    NewGame();
    sp = this;
}

void AnimalFeedManager::PlayTag(const std::string& tag, std::function<void()> onComplete) {
    if (AudioController* sounds = audioController.Get()) {
        sounds->TriggerAudio(tag, std::move(onComplete));
        return;
    }
    // With no audio controller the continuation runs at once, so a round that waits on a sound
    // still moves on. The test is needed because calling an empty std::function throws.
    if (onComplete) onComplete();
}

std::shared_ptr<const engine::AudioClip> AnimalFeedManager::FindClip(const std::string& name) const {
    for (const auto& clip : totalAudios) {
        if (clip && clip->Name() == name) return clip;
    }
    return nullptr;
}

// Does nothing while a round is on, so Winsequence clears gameon first. The old animal goes before
// a new one is dealt. SetOptions and SetTargets read currentAnimalObject unchecked, so a failed
// deal returns before them and leaves gameon false, which lets a later call try again.
void AnimalFeedManager::NewGame() {
    if (gameon) return;
    ResetAllOptions();
    DeleteCurrentAnimalObject();
    SetNextRandomObject();
    if (!currentAnimalObject) return;
    SetOptions();
    SetTargets();
    gameon = true;
}

void AnimalFeedManager::ResetAllOptions() {
    for (auto& option : animalOptionButtons) {
        if (option) option->ResetObject();
    }
}

void AnimalFeedManager::DeleteCurrentAnimalObject() {
    // A stopped pose routine never reaches its own line that clears posing_, so the flag is
    // cleared by hand. The handle is emptied too, so that NewGame sees a failed deal as no animal
    // and not as the old one.
    StopAllCoroutines();
    posing_ = false;
    if (AnimalObject* animal = currentAnimalObject.Get()) engine::Object::Destroy(animal->GetGameObject());
    currentAnimalObject = nullptr;
}

void AnimalFeedManager::SetNextRandomObject() {
    if (totalAnimalObjects.empty()) {
        engine::Log::Error("AnimalFeed: no animals to deal");
        return;
    }
    // Animals are dealt from a shuffled copy until it runs out: with five templates, rounds one to
    // five use each entry once and round six shuffles again. An entry is removed before it is
    // built, so one that fails is not tried again until the next shuffle.
    if (randomizedAnimalObjects.empty()) {
        Randomize(totalAnimalObjects);
        randomizedAnimalObjects = totalAnimalObjects;
    }
    const auto next = randomizedAnimalObjects.front();
    randomizedAnimalObjects.erase(randomizedAnimalObjects.begin());
    engine::GameObject* copy = next ? next->Instantiate(animalObjectParent.Get()) : nullptr;
    AnimalObject* animal = copy ? copy->GetComponent<AnimalObject>() : nullptr;
    if (!animal) {
        engine::Log::Error("AnimalFeed: an animal template made no animal");
        if (copy) engine::Object::Destroy(copy);
        return;
    }
    currentAnimalObject = animal;
    animal->SetParent(this);
    const bool smaller = adsShown && adsShown();
    const float scale = smaller ? AnimalFeedTable::kScaleWithAds : AnimalFeedTable::kScale;
    copy->GetTransform()->SetLocalScale({scale, scale, scale});
    if (smaller && ShadowObject) {
        ShadowObject->SetLocalPosition({AnimalFeedTable::kShadowMoved.x, AnimalFeedTable::kShadowMoved.y, 0});
    }
    RestartAnimation(kAnimation);
}

void AnimalFeedManager::SetOptions() {
    AnimalObject* animal = currentAnimalObject.Get();
    // The animal's own food goes in first, so it is on offer whatever the shuffle does, and up to
    // two others join it. With a single option, two foods are dealt and the third entry stays
    // null.
    std::vector<engine::SpritePtr> foods{animal->animalFood};
    for (std::size_t i = 0; i < 2 && i < animal->options.size(); ++i) foods.push_back(animal->options[i]);
    Randomize(foods);
    currentOptions = {};
    for (std::size_t i = 0; i < foods.size() && i < currentOptions.size(); ++i) currentOptions[i] = foods[i];
    // The sprites wait in currentOptions because the slots are filled only after the delay. The
    // next button, switched off by a right answer, comes back on here too.
    Invoke("ShowOptions", AnimalFeedTable::kOptionsDelay, [this] {
        for (std::size_t i = 0; i < animalOptionButtons.size(); ++i) {
            AnimalOptionButton* option = animalOptionButtons[i].Get();
            if (!option) continue;
            option->SetParentManager(this);
            if (i < currentOptions.size()) option->SetInnerImage(currentOptions[i]);
            option->ToggleInteraction(true);
        }
        SetInteractable(nextButton.Get(), true);
    });
}

void AnimalFeedManager::SetTargets() {
    AnimalObject* animal = currentAnimalObject.Get();
    // The range is in canvas units; on an overlay canvas world units are screen pixels.
    const float scale = animalObjectParent ? animalObjectParent->LossyScale().x : 1.0f;
    // A dropRange of 120 on a canvas scaled by 0.5 becomes 60 screen pixels.
    for (auto& option : animalOptionButtons) {
        if (option) option->SetTarget(animal->mouthPlaceHolder.Get(), dropRange * scale);
    }
}

void AnimalFeedManager::ToggleAnimalOptionButtons(bool status) {
    for (auto& option : animalOptionButtons) {
        if (option) SetInteractable(option->button.Get(), status);
    }
}

void AnimalFeedManager::OnTargetReached(AnimalOptionButton* option) {
    if (!option || !currentAnimalObject) return;
    ToggleAnimalOptionButtons(false);
    if (AudioController* sounds = audioController.Get()) sounds->StopAudio();
    const engine::SpritePtr food = option->GetFoodImage();
    const engine::SpritePtr& own = currentAnimalObject->animalFood;
    // Foods match by sprite name, not by pointer, so two sprites made separately for one food
    // count as the same. The option buttons are switched back on only for a wrong food.
    if (food && own && food->Name() == own->Name()) {
        PlayCorrectAnswer(option);
        return;
    }
    ToggleAnimalOptionButtons(true);
    PlayWrongAnswer(option);
}

void AnimalFeedManager::PlayCorrectAnswer(AnimalOptionButton* option) {
    SetInteractable(nextButton.Get(), false);
    if (engine::AudioSource* voice = audioSource.Get()) voice->Stop();
    const engine::SpritePtr food = option->GetFoodImage();
    // FindClip compares case exactly and returns the first match: a food named Pear is voiced by
    // the clip "pear" here and by "Pear" on a wrong answer. A name without capitals would get the
    // same clip in both cases.
    if (auto clip = FindClip(Lower(food->Name()))) {
        if (engine::AudioSource* voice = audioSource.Get()) {
            voice->SetClip(clip);
            voice->Play();
        }
    } else {
        // The round still ends: a missing voice must not leave the child with no way on.
        engine::Log::Error("AnimalFeed: no clip \"" + Lower(food->Name()) + "\"; the food is eaten silently");
    }
    ResetAnimation();
    StartPoseRoutine();
    // The round's end hangs on this timer, not on the voice or the flight of the food, so a
    // missing clip or mouth does not hold it up.
    Invoke("Finish", AnimalFeedTable::kFinishDelay, [this] { Finish(); });
    if (AnimalObject* animal = currentAnimalObject.Get(); animal && animal->mouthPlaceHolder) {
        option->OnRightAnswer(*animal->mouthPlaceHolder, AnimalFeedTable::kFlyToMouthSeconds,
                              AnimalFeedTable::kShrinkSeconds);
    }
    for (auto& each : animalOptionButtons) {
        if (each) each->ToggleInteraction(false);
    }
}

void AnimalFeedManager::PlayWrongAnswer(AnimalOptionButton* option) {
    option->OnWrongAnswer(AnimalFeedTable::kWrongReturnSeconds);
    option->IncrementWrongCounter();
    PlayNameAndWrongSound(option);
}

void AnimalFeedManager::PlayNameAndWrongSound(AnimalOptionButton* option) {
    engine::AudioSource* voice = audioSource.Get();
    if (!voice) return;
    voice->Stop();
    const engine::SpritePtr food = option->GetFoodImage();
    if (!food) return;
    if (auto clip = FindClip(food->Name())) {
        voice->SetClip(clip);
        voice->Play();
    }
}

void AnimalFeedManager::Finish() {
    if (AudioController* sounds = audioController.Get()) sounds->StopAudio();
    // The chew can outlast the scene (back during it): the continuation holds a handle, never `this`.
    PlayTag(kChewTag, [self = engine::Ref<AnimalFeedManager>(this)] {
        if (!self) return;
        // The cheer gets no continuation, so FinishRound does not wait for it to end. The handle
        // is tested again inside, because the manager may be gone by then.
        self->PlayTag(kCheerTag);
        self->round.FinishRound([self] {
            if (self) self->Winsequence();
        });
    });
}

void AnimalFeedManager::Winsequence() {
    gameon = false;
    NewGame();
}

void AnimalFeedManager::UINavClicked() {
    if (AudioController* sounds = audioController.Get()) sounds->StopAudio();
    PlayTag(kClickTag, [self = engine::Ref<AnimalFeedManager>(this)] {
        if (!self) return;
        self->round.NextAfterInterstitial(
            [self] {
                if (self) self->Winsequence();
            },
            false);
    });
}

void AnimalFeedManager::OnClickBack() {
    if (AudioController* sounds = audioController.Get()) sounds->StopAudio();
    PlayTag(kClickTag);
    round.Leave();
}

void AnimalFeedManager::OnBackButtonClicked() {
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    if (AudioController* sounds = audioController.Get()) sounds->StopAudio();
    PlayTag(kClickTag, [self = engine::Ref<AnimalFeedManager>(this)] {
        if (self) self->round.Leave();
    });
}

void AnimalFeedManager::ResetAnimation() {
    if (posing_) StopCoroutine(poseRoutine_);
    posing_ = false;
    AnimalObject* animal = currentAnimalObject.Get();
    if (animal) {
        if (animal->eatingPose) animal->eatingPose->SetActive(false);
        if (animal->restPose) animal->restPose->SetActive(true);
    }
    RestartAnimation(kAnimation);
}

void AnimalFeedManager::RestartAnimation(const std::string& name) {
    AnimalObject* animal = currentAnimalObject.Get();
    if (!animal || !animal->body) {
        engine::Log::Error("AnimalFeed: no animal rig to play \"" + name + "\"");
        return;
    }
    StopAnimation();
    // The looping idle: a gentle bob of the body.
    engine::Transform* body = animal->body.Get();
    // Each leg takes half of chewSeconds, so a rise and fall takes the whole of it, and -1 repeats
    // until StopAnimation kills the tween. The name passed in is used only in the log.
    engine::TransformTweens::Scale(body, engine::Vector3{1.0f, 1.04f, 1.0f}, animal->chewSeconds / 2)
        .SetTarget(body)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void AnimalFeedManager::StopAnimation() {
    AnimalObject* animal = currentAnimalObject.Get();
    if (!animal || !animal->body) {
        engine::Log::Error("AnimalFeed: no animal rig to stop");
        return;
    }
    // The bob was tagged with this body through SetTarget, which is how it is found here. Cut off
    // halfway it would leave the body stretched, say at 1.02, so the scale is put back to 1.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(animal->body.Get()));
    animal->body->SetLocalScale({1, 1, 1});
}

void AnimalFeedManager::StartPoseRoutine() {
    if (posing_) StopCoroutine(poseRoutine_);
    posing_ = true;
    poseRoutine_ = StartCoroutine(AnimalSkeletonRepeat());
}

engine::Routine AnimalFeedManager::AnimalSkeletonRepeat() {
    // A handle is kept because the animal may be destroyed during the wait; the bare jaw pointer
    // is not used after it.
    engine::Ref<AnimalObject> animal = currentAnimalObject;
    if (!animal) co_return;
    if (animal->restPose) animal->restPose->SetActive(false);
    if (animal->eatingPose) animal->eatingPose->SetActive(true);
    engine::Transform* jaw = animal->jaw.Get();
    if (jaw) {
        // Six legs of a sixth each last as long as the wait below: with chewSeconds at 1.2, six
        // legs of 0.2. An even number of Yoyo legs also brings the jaw back to its starting scale.
        engine::TransformTweens::Scale(jaw, engine::Vector3{1.0f, 0.35f, 1.0f}, animal->chewSeconds / 6)
            .SetTarget(jaw)
            .SetLoops(6, engine::LoopType::Yoyo);
    }
    co_await engine::Wait::Seconds(animal ? animal->chewSeconds : 0.0);
    posing_ = false;
    if (!animal) co_return;
    if (animal->eatingPose) animal->eatingPose->SetActive(false);
    if (animal->restPose) animal->restPose->SetActive(true);
    RestartAnimation(kAnimation);
}
