/*
 * Runs the balloon round: InitGame builds the pool and the option items, a coroutine launches
 * balloons at random intervals, and taps come back through OnBalloonTapped. Right pops add up to
 * sets, and each set raises the cage rope and moves on to the next target until enough sets free
 * the animal. FreeAnimal then plays the ending and, once the round is finished, cages a new animal
 * and starts the count again. currentAnswer and the picture on screen together decide what counts
 * as right, and isActivityComplete stops counting during the ending.
 */
#include "learning_games/balloon_pop/BalloonManager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/app/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "learning_games/balloon_pop/Balloon.h"
#include "learning_games/balloon_pop/BalloonPopTutorial.h"
#include "learning_games/balloon_pop/OptionType.h"
#include "learning_games/shell/ParticleManagers.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace {

using Data = BalloonPopTable;

constexpr const char* kStarPop = "StarPop";
constexpr float kStarPopSize = 70;

std::string NameOf(const engine::SpritePtr& sprite) { return sprite ? sprite->Name() : std::string(); }

void SetAlpha(engine::CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

void PlayParticles(engine::GameObject* holder) {
    if (!holder) return;
    // The holder may be inactive, so it is switched on first, and the search takes in inactive
    // children.
    holder->SetActive(true);
    if (auto* ps = holder->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play();
}

}  // namespace

void BalloonManager::Start() {
    if (auto* app = engine::Application::Current()) app->SetMultiTouchEnabled(false);
    // The rope's rest position, saved before any set raises it. FreeAnimal measures its last pull
    // from here, and the next round puts the rope back here.
    if (CageRope) cagePos = CageRope->LocalPosition();
    PlayTutAnim();
}

void BalloonManager::PlayTutAnim() {
    if (BalloonPopTutorial* shown = tutorial.Get()) shown->PlayTutAnim();
}

// Answers are compared by sprite name, so two sprites with the same name count as the same answer.
// If either sprite is missing, the result is false.
bool BalloonManager::IsCorrectAnswer(const AnswerType& answer) const {
    return answer.sprite && currentAnswer.sprite && answer.sprite->Name() == currentAnswer.sprite->Name();
}

// Reads the picture on screen, not currentAnswer. The two differ between the choice of a new
// target and its reveal.
std::string BalloonManager::AnswerSpriteName() const {
    return currentAnswerImage && currentAnswerImage->GetSprite() ? currentAnswerImage->GetSprite()->Name()
                                                                 : std::string();
}

void BalloonManager::InitGame(ItemType type) {
    // A launch routine may be running even with an empty pool, so either one calls for a teardown.
    if (!balloonPool.empty() || launching_) DestroyAllObjects();
    if (RandomizeCagedAnimal) engine::Object::Destroy(RandomizeCagedAnimal.Get());
    RandomizeCagedAnimal = nullptr;
    // GetRandomAnswer steps forward before it reads, so -1 makes the first target the answer at
    // index 0.
    answerCount = -1;
    correctAnswersForSession = 0;
    NewCagedAnimal();
    shouldSpawn = true;
    PoolBalloonObjects();
    // Fills currentSelectedAnswers, from which the option items are built next, so these two calls
    // cannot be swapped.
    SetCurrentAnswer(type, 0);
    InstantiateOptionAreaItems();
    launching_ = true;
    // Started last: the loop needs shouldSpawn set, a filled pool and option items, since an empty
    // option list counts as completed and blocks every launch.
    launchRoutine_ = StartCoroutine(SpawnBalloons());
    SetAlpha(optionAreaGroup.Get(), 1);
}

void BalloonManager::NewCagedAnimal() {
    if (AnimalAnimation.empty() || !OptionCage) return;
    const auto& pick =
        AnimalAnimation[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(AnimalAnimation.size())))];
    RandomizeCagedAnimal = pick ? pick->Instantiate(OptionCage.Get()) : nullptr;
}

void BalloonManager::PoolBalloonObjects() {
    balloonPool.clear();
    if (!balloonPrefab || !balloonContainer) return;
    // The pool size caps how many balloons can be in the air, as no more are made later.
    for (int i = 0; i < maxObjectsToPool; ++i) {
        engine::GameObject* copy = balloonPrefab->Instantiate(balloonContainer.Get());
        Balloon* balloon = copy ? copy->GetComponent<Balloon>() : nullptr;
        if (!balloon) continue;
        balloon->balloonManager = this;
        // Parks the copy at scale 0 and marks it free, so it stays hidden until its launch.
        balloon->ResetObject();
        balloonPool.emplace_back(balloon);
    }
}

void BalloonManager::InstantiateOptionAreaItems() {
    optionAreaItems.clear();
    if (!optionPrefab || !optionArea) return;
    for (const AnswerType& answer : currentSelectedAnswers) {
        engine::GameObject* copy = optionPrefab->Instantiate(optionArea.Get());
        OptionType* option = copy ? copy->GetComponent<OptionType>() : nullptr;
        if (!option) continue;
        option->SetOption(currentItemType, answer);
        copy->SetActive(true);
        optionAreaItems.emplace_back(option);
    }
}

AnswerType BalloonManager::GetRandomAnswer() {
    if (currentSelectedAnswers.empty()) return {};
    // Despite the name, it goes through the list in order and wraps around: three answers come as
    // 0, 1, 2, 0. answerCount holds the index last given.
    answerCount = answerCount + 1 >= static_cast<int>(currentSelectedAnswers.size()) ? 0 : answerCount + 1;
    return currentSelectedAnswers[static_cast<std::size_t>(answerCount)];
}

AnswerType BalloonManager::GetRandomOptionAnswer() const {
    const int count = static_cast<int>(currentSelectedAnswers.size());
    // With four answers the draw is from 0 to 2. The max keeps the range from being empty with a
    // single answer, which is then always drawn. The draw may also hit the current target, and
    // SetData then treats that balloon as correct.
    if (count == 0) return {};
    // The upper bound is one short of the list: its last answer never rides a random balloon.
    return currentSelectedAnswers[static_cast<std::size_t>(engine::Random::Range(0, std::max(1, count - 1)))];
}

int BalloonManager::GetRandomSpawnPoint() {
    const int count = static_cast<int>(balloonSpawnPoints.size());
    if (count == 0) return -1;
    int pick = 0;
    if (count == 1) {
        pick = 0;  // nothing else to draw: redrawing until it differs would never end
    } else if (lastSpawnPoint < 0 || lastSpawnPoint >= count) {
        pick = engine::Random::Range(0, count);
    } else {
        // Uniform among the others, as drawing again while equal to the last would be, in one draw.
        pick = engine::Random::Range(0, count - 1);
        // Closes the gap left by the last point. With four points and 1 used last, a draw of 0, 1
        // or 2 becomes 0, 2 or 3, each equally likely.
        if (pick >= lastSpawnPoint) ++pick;
    }
    lastSpawnPoint = pick;
    return pick;
}

// Shuffles the ten numbers by giving each a random key and sorting by the key. CreateBalloons uses
// only the first one, as a draw from the ten.
void BalloonManager::ShuffleSelect() {
    std::array<std::pair<float, int>, 10> keyed{};
    for (std::size_t i = 0; i < keyed.size(); ++i) keyed[i] = {engine::Random::Value(), answerballonselect[i]};
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) answerballonselect[i] = keyed[i].second;
}

// A destroyed option counts as completed, and so does an empty list.
bool BalloonManager::HasAllOptionsCompleted() const {
    return std::all_of(optionAreaItems.begin(), optionAreaItems.end(),
                       [](const auto& option) { return !option || option->IsThisOptionCompleted(); });
}

bool BalloonManager::CreateBalloons() {
    if (HasAllOptionsCompleted()) return false;
    Balloon* balloon = nullptr;
    for (auto& each : balloonPool) {
        if (each && each->IsSpawnable()) {
            balloon = each.Get();
            break;
        }
    }
    // With every balloon in flight this launch is skipped, and the spawn loop tries again after
    // its next wait.
    if (!balloon) return false;
    ShuffleSelect();
    const int k = answerballonselect[0];
    const int point = GetRandomSpawnPoint();
    if (point >= 0 && balloonSpawnPoints[static_cast<std::size_t>(point)]) {
        // Must come before StartAnim, whose tween rises from wherever the balloon is at that
        // moment.
        balloon->GetTransform()->SetPosition(balloonSpawnPoints[static_cast<std::size_t>(point)]->Position());
    }
    // The first shuffled number decides: from 1 to kTargetDraws the balloon carries the target,
    // otherwise a random answer. The more of the ten numbers fall in that range, the more often
    // the target flies.
    const bool target = k >= 1 && k <= Data::kTargetDraws;
    if (target) ++targetDraws;
    ++launches;
    balloon->SetData(this, target ? currentAnswer : GetRandomOptionAnswer(), currentItemType);
    balloon->StartAnim();
    return true;
}

engine::Routine BalloonManager::SpawnBalloons() {
    // The flag is read again only after a wait, so clearing it alone does not end the routine at
    // once. DestroyAllObjects therefore stops the coroutine as well.
    while (shouldSpawn) {
        CreateBalloons();
        co_await engine::Wait::Seconds(engine::Random::Range(Data::kLaunchMin, Data::kLaunchMax));
    }
    launching_ = false;
}

// Chooses the next target and schedules its reveal. A callType of 1 delays the reveal by
// kRevealDelay, and other values use no delay. currentAnswer changes at once, but the picture
// keeps the old sprite until the reveal, so a balloon with a different new target does not count
// before the child can see it.
void BalloonManager::SetCurrentAnswer(ItemType type, int callType) {
    currentItemType = type;
    const auto found = answers.find(type);
    currentSelectedAnswers = found != answers.end() ? found->second : std::vector<AnswerType>{};
    currentAnswer = GetRandomAnswer();
    SetAlpha(optionAreaGroup.Get(), 1);
    if (currentAnswerText) currentAnswerText->GetGameObject()->SetActive(false);
    if (currentAnswerImage) currentAnswerImage->GetGameObject()->SetActive(false);
    const double delay = callType == 1 ? Data::kRevealDelay : 0.0;
    StartCoroutine(PlayNextOffer(currentAnswer.audioClip, delay));
    Invoke("RevealTarget", delay, [this, type] {
        const bool asText = type == ItemType::ALPHABET || type == ItemType::NUMBER;
        if (engine::Image* image = currentAnswerImage.Get()) {
            // Set even for letters and numbers, whose image stays hidden, because AnswerSpriteName
            // reads the sprite from here to judge pops.
            image->SetSprite(currentAnswer.sprite);
            image->SetColor(type == ItemType::COLOR ? currentAnswer.colorOfSprite : engine::Color::White());
            image->GetGameObject()->SetActive(!asText);
        }
        if (engine::Text* label = currentAnswerText.Get()) {
            label->SetText(currentAnswer.text);
            label->GetGameObject()->SetActive(asText);
        }
        if (answerAreaObject) answerAreaObject->SetActive(true);
        if (ParticleManagers* emitter = ParticleManagers::Instance(); emitter && optionAreaObject) {
            emitter->EmitParticle(kStarPop, optionAreaObject->GetTransform()->Position(), kStarPopSize);
        }
        AnimateAnswerAreaObject();
        if (ActivateParticle) ActivateParticle->SetActive(false);
    });
    // Counting is open again as soon as the target is chosen, before the delayed reveal runs.
    isActivityComplete = false;
}

// The pop sound starts 0.2 s after the reveal is due and the voice waits for it to end: with no
// delay and a pop of 0.5 s, the voice comes at 0.7 s. The voice is passed by value, so the
// coroutine holds on to its clip if the target changes meanwhile.
engine::Routine BalloonManager::PlayNextOffer(std::shared_ptr<const engine::AudioClip> voice, double delay) {
    co_await engine::Wait::Seconds(delay + 0.2);
    double wait = 0;
    if (engine::AudioSource* pop = PopAudioSource.Get(); pop && popAudio) {
        pop->PlayOneShot(popAudio);
        wait = popAudio->Length();
    }
    co_await engine::Wait::Seconds(wait);
    if (engine::AudioSource* source = OptionAudio.Get(); source && voice) {
        source->Stop();
        source->SetClip(voice);
        source->Play();
    }
}

void BalloonManager::AnimateAnswerAreaObject() {
    engine::GameObject* area = answerAreaObject.Get();
    if (!area) return;
    engine::Transform* t = area->GetTransform();
    // One pulse after a pause: up to kPulseScale and back to 1, each taking kPulseSeconds.
    engine::TweenManager::Current()
        .CreateSequence()
        .AppendInterval(Data::kPulseDelay)
        .Append(engine::TransformTweens::Scale(t, Data::kPulseScale, Data::kPulseSeconds))
        .Append(engine::TransformTweens::Scale(t, 1.0f, Data::kPulseSeconds))
        .SetTarget(t);
}

void BalloonManager::OnBalloonTapped(Balloon* balloon, std::function<void(bool)> onComplete, engine::SpritePtr picture,
                                     std::shared_ptr<const engine::AudioClip> clip) {
    const std::string name = NameOf(picture);
    // Both tests are needed: the balloon's answer must match the chosen target, and its picture
    // must be the one on display. A balloon still flying with the previous target fails the first
    // test if the target has changed.
    const bool right = balloon && IsCorrectAnswer(balloon->GetCurrentAnswer()) && name == AnswerSpriteName();
    if (right) {
        engine::Log::AppInfo("Correct answer");
        // While the freed animal walks out the sets are over: a pop neither counts nor frees it again.
        if (isActivityComplete) {
            if (onComplete) onComplete(true);
            return;
        }
        ++correctAnswersForSession;
        // With answerChangingCount at 3, every third right pop completes a set. Wrong pops in
        // between do not reset the count.
        if (correctAnswersForSession >= answerChangingCount) {
            correctAnswersForSession = 0;
            ++setCount;
            AnimateAnswerAreaObject();
            // Must come before ShowWinIfCompleted, which may set isActivityComplete, and
            // ExtraSoundEffect is silent from then on.
            ExtraSoundEffect(clip);
            ShowWinIfCompleted();
        } else {
            ExtraSoundEffect(clip);
        }
        if (onComplete) onComplete(true);
        return;
    }
    engine::Log::AppInfo("Incorrect answer ---> " + previousAnswerName + " == " + name);
    // A balloon of the previous target pops silently.
    if (name != previousAnswerName) ExtraSoundEffect(clip);
    if (onComplete) onComplete(false);
}

void BalloonManager::ExtraSoundEffect(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (isActivityComplete || !clip) return;
    if (engine::AudioSource* source = OptionAudio2.Get()) source->PlayOneShot(clip);
}

void BalloonManager::ShowWinIfCompleted() {
    if (engine::AudioSource* source = ParticleAudioSource.Get(); source && setAudio) source->PlayOneShot(setAudio);
    PlayParticles(ActivateParticle.Get());
    engine::Log::AppInfo(" setCount --------> " + std::to_string(setCount));
    // Strictly above, so it takes one set more than the constant: were it 3, the fourth set would
    // free the animal.
    if (setCount > Data::kSetsToFree) {
        isActivityComplete = true;
        StartCoroutine(FreeAnimal());
        return;
    }
    if (engine::Transform* rope = CageRope.Get()) {
        engine::Vector3 at = rope->LocalPosition();
        // The cage goes up one step for each set short of the last.
        at.y += Data::kRopeStep;
        rope->SetLocalPosition(at);
    }
    // Saved before SetCurrentAnswer replaces the target. OnBalloonTapped uses it to keep leftover
    // balloons of the old target silent.
    previousAnswerName = NameOf(currentAnswer.sprite);
    if (RandomizeCagedAnimal) {
        if (auto* voice = RandomizeCagedAnimal->GetComponentInChildren<engine::AudioSource>()) voice->Play();
    }
    SetCurrentAnswer(currentItemType, 1);
}

// Plays the ending in timed steps: the rope goes up, the animal walks out and grows, then the
// cheer sounds and the round is closed. The launch loop is not stopped, so balloons can still be
// popped meanwhile, but they do not count.
engine::Routine BalloonManager::FreeAnimal() {
    if (engine::Transform* rope = CageRope.Get()) {
        // Measured from the rest position, so the end height does not depend on how many steps the
        // sets have added.
        engine::TransformTweens::LocalMoveY(rope, cagePos.y + Data::kRopeFreedY, Data::kRopeFreeSeconds)
            .SetTarget(rope);
    }
    co_await engine::Wait::Seconds(Data::kAfterRope);
    if (ActivateParticle) ActivateParticle->SetActive(false);
    SetAlpha(optionAreaGroup.Get(), 0);
    if (engine::GameObject* animal = RandomizeCagedAnimal.Get(); animal && AnimalTarget) {
        engine::Transform* t = animal->GetTransform();
        // Held as a Ref because the animal may be destroyed before the move ends, for example by a
        // new InitGame.
        engine::Ref<engine::GameObject> freed(animal);
        engine::TransformTweens::Move(t, AnimalTarget->Position(), Data::kAnimalMoveSeconds)
            .SetTarget(t)
            .OnComplete([freed] {
                if (!freed) return;
                if (auto* voice = freed->GetComponentInChildren<engine::AudioSource>()) voice->Play();
                engine::Transform* at = freed->GetTransform();
                engine::TransformTweens::Scale(at, Data::kFreedScale, Data::kAnimalGrowSeconds).SetTarget(at);
            });
    }
    if (BaseCage) BaseCage->SetActive(false);
    co_await engine::Wait::Seconds(Data::kAfterAnimal);
    PlayParticles(FinishParticle.Get());
    previousAnswerName = NameOf(currentAnswer.sprite);
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) sounds->PlayCheerUp();
    engine::Ref<BalloonManager> self(this);
    // The next round is set up only when FinishRound calls back. Until then isActivityComplete
    // stays true and right pops are not counted.
    round.FinishRound([self] {
        if (!self) return;
        if (self->FinishParticle) self->FinishParticle->SetActive(false);
        if (self->BaseCage) self->BaseCage->SetActive(true);
        // The freed animal goes before NewCagedAnimal puts its successor in the cage.
        if (self->RandomizeCagedAnimal) engine::Object::Destroy(self->RandomizeCagedAnimal.Get());
        self->RandomizeCagedAnimal = nullptr;
        self->NewCagedAnimal();
        if (self->CageRope) self->CageRope->SetLocalPosition(self->cagePos);
        self->setCount = 0;
        // Also clears isActivityComplete, which opens the counting for the new round.
        self->SetCurrentAnswer(self->currentItemType, 1);
    });
}

// Only these three pictures have a screen effect here, and other names do nothing.
void BalloonManager::PlayDecoyEffect(const std::string& pictureName) {
    if (pictureName == "chocolate") PlayParticles(CandyObject.Get());
    if (pictureName == "snowflakes") PlayParticles(SnowObject.Get());
    if (pictureName == "rain") PlayParticles(RainObject.Get());
}

void BalloonManager::DestroyAllObjects() {
    shouldSpawn = false;
    // The routine is stopped before the balloons go, so no launch can reach into a pool that is
    // being taken apart.
    if (launching_) StopCoroutine(launchRoutine_);
    launching_ = false;
    for (auto& option : optionAreaItems) {
        // Removed immediately rather than later, so the old items are gone when InitGame fills the
        // same containers again.
        if (option) engine::Object::DestroyImmediate(option->GetGameObject());
    }
    for (auto& balloon : balloonPool) {
        if (balloon) engine::Object::DestroyImmediate(balloon->GetGameObject());
    }
    optionAreaItems.clear();
    balloonPool.clear();
}
