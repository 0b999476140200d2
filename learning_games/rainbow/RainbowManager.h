#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// The rainbow's controller: clouds and then bands appear one by one, then a tap on a band says its colour
// (colour mode) or plays its note (music mode, also when a finger slides over the bands), and a tap on a
// cloud plays a cloud sound. There is no goal; back leads to the activity selection screen.
class RainbowManager : public engine::Component {
public:
    static constexpr const char* kMusicBurst = "musicburst";
    static constexpr const char* kStarBurst = "starburst";

    RainbowManager();

    engine::Ref<engine::Transform> pianobtn, colorbtn;
    engine::Ref<engine::AudioSource> RainbowAudioSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> audioFiles;
    // The colour names by band, violet 0 to red 6.
    std::vector<std::shared_ptr<const engine::AudioClip>> audioColor;
    bool isplayingmusic = false;
    std::shared_ptr<const engine::AudioClip> color, piano, buttonClick, activityAudio;
    std::vector<engine::Color> colors;
    engine::Ref<engine::GameObject> tutHand;
    engine::Ref<engine::ParticleSystem> handEffect;
    bool isTouchEnabled = false;
    bool isTutShown = true;
    std::vector<engine::Ref<engine::GameObject>> RainbowElements;
    std::vector<engine::Ref<engine::GameObject>> CloudElements;
    engine::Vector3 mouseWorldPosition{};
    std::vector<std::shared_ptr<const engine::AudioClip>> cloudAudio;

    void Rainbowmusicplay();
    void Rainbowcolorsoundplay();
    // Band n's note in music mode, its colour's name in colour mode.
    void OnRainbowMusicButtonClicked(int number);
    void BackToMenu();
    static std::shared_ptr<const engine::AudioClip> GetRandomAudioClip(
        const std::vector<std::shared_ptr<const engine::AudioClip>>& clips);

    // The tagged burst in a random colour of `colors`, at a world point.
    void Burst(const char* tag, engine::Vector3 at);
    // The spoken lines, from the content: the seven colour names, then the colour word, the music word
    // and the intro.
    static std::vector<std::string> VoiceNames();
    // They came (an entry may be missing): each takes its stand-in's place; an intro voice that was not
    // there at the start is spoken now, while the rainbow is still appearing.
    void OnVoicesArrived(const std::vector<std::shared_ptr<const engine::AudioClip>>& voices);
    // The primary pointer's world point, z 0.
    static engine::Vector3 PointerWorldPosition();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine Intro();
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);
    void ChooseMode(bool music);

    LearningRound round_;
    bool introSpoken_ = false;
};
