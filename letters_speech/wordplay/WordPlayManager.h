#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "learning_games/shell/LearningRound.h"
#include "letters_speech/wordplay/DataProperty.h"

namespace engine {
class AudioSource;
class Button;
class Camera;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

class AudioController;
class SpeechMainData;
struct SpeechMainDetials;

namespace WordPlayGame {

class ColoredObject;
class ShadowObject;
class UpdateBoxView;
class UpdateImagesView;

// The spelling game: a gift box appears, then a picture, a row of empty slots for its name and the name's
// letters as tiles in shuffled order. The child fills the slots strictly left to right; the full word opens
// the box, the letters and then the word are spoken, three stars, and the next word.
class WordPlayManager : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    // Builds a slot or a tile (inactive parts included) under the given parent.
    using Maker = std::function<engine::GameObject*(engine::Transform*)>;
    // Builds a letter's figure from its item of the letter table, under the given parent.
    using FigureMaker = std::function<engine::GameObject*(engine::Transform*, const SpeechMainDetials&)>;

    static constexpr int MAX_CHARS = 9;
    static constexpr const char* kLettersCategory = "Alphabets";

    // The slot template's row height and sprite width (world units), and how slots and tiles are made.
    float slotTemplateY = 0.0f;
    float slotWidth = 1.0f;
    float tileBelow = 0.8f;
    Maker makeSlot;
    Maker makeTile;
    FigureMaker makeFigure;

    engine::Ref<engine::SpriteRenderer> mainImage;
    engine::Ref<engine::Transform> parentPanel;
    DataProperty _currentAsset;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Button> backbutton;
    engine::Ref<AudioController> audioController;
    engine::Ref<engine::GameObject> next;
    std::vector<DataProperty> allDataProperties;
    std::vector<engine::SpritePtr> sprites;
    std::vector<engine::Ref<ShadowObject>> _shadowObjects;
    std::vector<engine::Ref<ColoredObject>> targetObjs;
    engine::Ref<ShadowObject> _currentShadowObject;
    std::vector<Clip> clips;
    engine::Ref<engine::ParticleSystem> trailEffect;
    engine::Ref<UpdateImagesView> targetImageView;
    engine::Ref<UpdateBoxView> boxView;
    std::string skinName;
    engine::Ref<engine::Transform> confettiPos;
    const SpeechMainData* alphabetsData = nullptr;
    // Where the revealed picture rests while hidden, and where it grows to.
    engine::Vector3 revealHome{};
    engine::Vector3 revealShown{};
    float revealScale = 1.0f;
    float boxScale = 1.0f;
    float revealHiddenScale = 0.5f;
    double downClickTime = 0.0;
    bool isAnimating = false;
    int counter = 0;
    int indexer = 0;

    WordPlayManager();

    // The letters' x positions of a word of `name` (spaces count, each leaving a gap of one slot width).
    static std::vector<float> GetEqudistantPos(const std::string& name, float width, float padding);
    // Why the word cannot be played (a missing letter sprite, figure or spoken letter); empty when it can.
    // Words longer than MAX_CHARS are not played either, without a reason.
    std::string WhyUnplayable(const DataProperty& word) const;
    // A uniformly drawn playable word's index; none when no word can be played. A word left out for a
    // missing part is logged once.
    std::optional<std::size_t> DrawWord();

    void OnBackButtonClicked();
    // The skip button.
    void Next();
    // A tile reached its slot.
    void Correct();
    ShadowObject* GetCurrentCorrectObject() const;
    static engine::Vector3 GetCurrentPlatformClickPosition(const engine::Camera* camera);
    void ResetTargetInfo();
    void DestroyAllObjects();
    void NewGame();
    // The word of the round, upper-cased and without spaces.
    const std::string& Letters() const { return letters_; }
    bool RoundStarted() const { return roundStarted_; }
    bool Celebrating() const { return celebrating_; }
    // The game's own draws (words, tile colours, tile places), seeded from the run's seed so a seeded run
    // spells the same words whatever else drew before.
    std::mt19937& Generator() { return generator_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine BoxAniamtion2();
    engine::Routine BoxAniamtion();
    engine::Routine Opening(bool first);
    void StartGame();
    engine::Routine PopUpObjects();
    void PickItem(ColoredObject* tile, int i);
    void ColoredObjectPosShuffle(std::vector<engine::Ref<ColoredObject>>& tiles);
    engine::Routine MoveTheColoredObjects();
    engine::Routine ToggleAnimation();
    engine::Routine IdleHint();
    void AdsCalling();
    void ResetNewGame();
    void ResetClick();
    void ShakeBox(float strength);
    void ResetBoxRotation();
    void PlayOnSource(const Clip& clip);
    void PlayTag(const std::string& tag);
    const SpeechMainDetials* LetterItem(char letter) const;
    engine::SpritePtr LetterSprite(char letter) const;
    double LetterSeconds(char letter) const;

    int Draw(int first, int last);

    LearningRound round_;
    std::mt19937 generator_;
    std::string letters_;
    std::set<std::string> reported_;
    bool noWordReported_ = false;
    bool roundStarted_ = false;
    bool celebrating_ = false;
    engine::Coroutine hint_{};
};

}  // namespace WordPlayGame
