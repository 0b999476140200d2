#pragma once

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "learning_games/animal_feed/AnimalFeedTable.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Transform;
}  // namespace engine

class AnimalObject;
class AnimalOptionButton;
class AudioController;

// Feed the animal: an animal from a shuffled deck says its name and makes its sound; of three foods the
// child gives it its own by dragging to the mouth, dropping anywhere or tapping. The right food is eaten
// (chew, cheer, three stars, an interstitial, the next animal); a wrong one goes home and is named.
class AnimalFeedManager : public engine::Component {
public:
    static constexpr const char* kIntroTag = "AnimalFeed";
    static constexpr const char* kChewTag = "Chew";
    static constexpr const char* kCheerTag = "Cheer";
    static constexpr const char* kClickTag = "OnClick";
    static constexpr const char* kAnimation = "animation";

    static inline engine::Ref<AnimalFeedManager> sp;

    std::vector<engine::Ref<AnimalOptionButton>> animalOptionButtons;
    std::vector<std::shared_ptr<const engine::Template>> totalAnimalObjects;
    // Right-answer clips named after the food in lower case, name clips named exactly like the food.
    std::vector<std::shared_ptr<const engine::AudioClip>> totalAudios;
    engine::Ref<engine::Transform> animalObjectParent;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<AudioController> audioController;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<AnimalObject> currentAnimalObject;
    std::array<engine::SpritePtr, 3> currentOptions{};
    bool gameon = false;
    std::vector<std::shared_ptr<const engine::Template>> randomizedAnimalObjects;
    bool isFirstTime = false;
    engine::Ref<engine::Transform> ShadowObject;
    // The generator of the last shuffle; each shuffle makes a fresh one.
    std::mt19937 random1;
    float dropRange = 1.0f;
    // Whether the animal shows smaller, to leave room for a banner.
    std::function<bool()> adsShown;

    LearningRound round{AnimalFeedTable::kProfile};

    void NewGame();
    void OnTargetReached(AnimalOptionButton* option);
    void PlayCorrectAnswer(AnimalOptionButton* option);
    void PlayWrongAnswer(AnimalOptionButton* option);
    void PlayNameAndWrongSound(AnimalOptionButton* option);
    void Finish();
    void Winsequence();
    void ToggleAnimalOptionButtons(bool status);
    void ResetAnimation();
    void RestartAnimation(const std::string& name);
    void StopAnimation();
    void StartPoseRoutine();
    void UINavClicked();
    void OnClickBack();
    void OnBackButtonClicked();

    // The scene's tagged sound, then `onComplete` (at once when it is silent).
    void PlayTag(const std::string& tag, std::function<void()> onComplete = {});
    template <class T>
    void Randomize(std::vector<T>& items);
    std::shared_ptr<const engine::AudioClip> FindClip(const std::string& name) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SetNextRandomObject();
    void SetOptions();
    void SetTargets();
    void ResetAllOptions();
    void DeleteCurrentAnimalObject();
    void StartNextRound();
    engine::Routine AnimalSkeletonRepeat();
    engine::Coroutine poseRoutine_;
    bool posing_ = false;
};

#include "engine/core/Random.h"
#include "learning_games/shell/Randomize.h"

// A fresh generator for every shuffle, seeded from the engine's, so a seeded run replays.
template <class T>
void AnimalFeedManager::Randomize(std::vector<T>& items) {
    random1.seed(static_cast<std::uint32_t>(engine::Random::Range(0, 1 << 30)));
    ::Randomize(items, random1);
}
