/*
 * Holds the state of one balloon pop game together with the scene objects, templates, sounds and
 * answers it works on. The scene builder fills the public references before it switches the
 * scene's root on, while the counters begin at the defaults given here. InitGame opens a category,
 * OnBalloonTapped takes a tapped balloon with its picture and clip, and the timed parts are
 * declared as routines. Code outside can read the target and whether balloons are launching, but
 * the launch state itself stays private.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Template.h"
#include "learning_games/balloon_pop/AnswerType.h"
#include "learning_games/balloon_pop/BalloonPopTable.h"
#include "learning_games/balloon_pop/ItemType.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
// Forward declarations are enough because this header names these types only as the argument of
// engine::Ref. A source file that calls into them has to include their full headers.
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class Balloon;
class BalloonPopTutorial;
class MenuAreaManager;
class OptionType;

// Balloon pop's game: the target of the category, the pool of balloons and their launches, sets of three
// target pops that raise the cage, and the fourth set that frees the caged animal.
class BalloonManager : public engine::Component {
public:
    // The templates are shared and const: they are recipes that build a new object under a given
    // parent, so one recipe serves the whole pool.
    std::shared_ptr<const engine::Template> balloonPrefab;
    std::shared_ptr<const engine::Template> optionPrefab;
    engine::Ref<engine::RectTransform> balloonContainer;
    engine::Ref<engine::RectTransform> optionArea;
    // Keyed by category, with the answers of a category in the order of the game's table.
    std::map<ItemType, std::vector<AnswerType>> answers;
    engine::Ref<engine::Text> currentAnswerText;
    engine::Ref<engine::Image> currentAnswerImage;
    engine::Ref<engine::GameObject> optionAreaObject;
    engine::Ref<engine::CanvasGroup> optionAreaGroup;
    engine::Ref<engine::GameObject> answerAreaObject;
    engine::Ref<MenuAreaManager> menuAreaManager;
    engine::Ref<BalloonPopTutorial> tutorial;
    std::vector<engine::Ref<Balloon>> balloonPool;
    std::vector<engine::Ref<OptionType>> optionAreaItems;
    std::vector<engine::Ref<engine::Transform>> balloonSpawnPoints;
    // GetCurrentCorrectAnswer returns a reference to this member, so a caller that holds on to the
    // reference sees the next target as soon as it is set. Copy it to remember an old one.
    AnswerType currentAnswer;
    bool shouldSpawn = true;
    // A per-object value that merely starts at the table's figure, unlike answerChangingCount,
    // which is fixed at compile time.
    int maxObjectsToPool = BalloonPopTable::kMaxObjectsToPool;
    int correctAnswersForSession = 0;
    static constexpr int answerChangingCount = BalloonPopTable::kAnswerChangingCount;
    std::vector<AnswerType> currentSelectedAnswers;
    ItemType currentItemType = ItemType::ALPHABET;
    // Indices into balloonSpawnPoints start at 0, so the initial -1 equals none of them.
    int lastSpawnPoint = -1;
    engine::Ref<engine::GameObject> RandomizeCagedAnimal;
    engine::Ref<engine::Transform> CageRope;
    int setCount = 0;
    int answerCount = -1;
    engine::Vector3 cagePos{};
    engine::Ref<engine::Transform> OptionCage;
    // The scene appends one template for each emoji in the table's list of caged animals, in that
    // order.
    std::vector<std::shared_ptr<const engine::Template>> AnimalAnimation;
    engine::Ref<engine::GameObject> ActivateParticle;
    engine::Ref<engine::GameObject> FinishParticle;
    engine::Ref<engine::GameObject> SnowObject;
    engine::Ref<engine::GameObject> RainObject;
    engine::Ref<engine::GameObject> CandyObject;
    engine::Ref<engine::AudioSource> OptionAudio;
    engine::Ref<engine::AudioSource> OptionAudio2;
    engine::Ref<engine::AudioSource> PopAudioSource;
    engine::Ref<engine::AudioSource> ParticleAudioSource;
    // The balloon template takes its own share of this clip when the scene is built, so assigning
    // another clip here later does not change what the balloons hold.
    std::shared_ptr<const engine::AudioClip> popAudio;
    std::shared_ptr<const engine::AudioClip> setAudio;
    engine::Ref<engine::Transform> AnimalTarget;
    engine::Ref<engine::GameObject> BaseCage;
    bool isActivityComplete = false;
    std::string previousAnswerName;
    std::array<int, 10> answerballonselect{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Launches so far whose draw from answerballonselect made them carry the target.
    int targetDraws = 0;
    int launches = 0;

    LearningRound round{BalloonPopTable::kProfile};

    // Starts a game of the category; a game already running is taken down first, so there is only ever
    // one pool and one launch routine.
    void InitGame(ItemType type);
    void SetCurrentAnswer(ItemType type, int callType);
    bool CreateBalloons();
    void OnBalloonTapped(Balloon* balloon, std::function<void(bool)> onComplete, engine::SpritePtr picture,
                         std::shared_ptr<const engine::AudioClip> clip);
    void ExtraSoundEffect(const std::shared_ptr<const engine::AudioClip>& clip);
    void ShowWinIfCompleted();
    void DestroyAllObjects();
    void AnimateAnswerAreaObject();
    void PlayTutAnim();
    void PlayDecoyEffect(const std::string& pictureName);
    bool IsCorrectAnswer(const AnswerType& answer) const;
    const AnswerType& GetCurrentCorrectAnswer() const { return currentAnswer; }
    std::string AnswerSpriteName() const;
    int GetRandomSpawnPoint();
    AnswerType GetRandomAnswer();
    AnswerType GetRandomOptionAnswer() const;
    bool HasAllOptionsCompleted() const;
    bool Launching() const { return launching_; }

protected:
    void Start() override;

private:
    void PoolBalloonObjects();
    void InstantiateOptionAreaItems();
    void NewCagedAnimal();
    engine::Routine SpawnBalloons();
    // The voice is passed by value so that the routine owns a share of the clip during the delay.
    // A reference could dangle once the caller has returned.
    engine::Routine PlayNextOffer(std::shared_ptr<const engine::AudioClip> voice, double delay);
    engine::Routine FreeAnimal();
    void ShuffleSelect();
    // There is room for one handle, in keeping with the rule of a single launch routine.
    engine::Coroutine launchRoutine_;
    bool launching_ = false;
};
