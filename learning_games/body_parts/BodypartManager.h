#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class ParticleSystem;
class ScrollRect;
}  // namespace engine

class Objectrevils;

// Body parts: the child drags the offered parts onto the white body; when every slot is filled the
// finished character shows with confetti, the stars follow, and after the interstitial the body is emptied
// for another round.
class BodypartManager : public engine::Component {
public:
    static constexpr const char* kStarburstTag = "starburst";

    BodypartManager();

    engine::Ref<engine::GameObject> bodystructure;
    bool isbodycomplete = false;
    engine::Ref<engine::GameObject> whitebody;
    engine::Ref<engine::GameObject> charecter;
    std::vector<engine::Ref<Objectrevils>> parts;
    std::vector<engine::Ref<engine::GameObject>> partlist;
    // The parts panel; its scroll value runs from 0 (first part) to 1 (last part).
    engine::Ref<engine::ScrollRect> sc;
    engine::Ref<engine::ParticleSystem> confettiOne;
    engine::Ref<engine::ParticleSystem> confettiTwo;
    engine::Ref<engine::GameObject> optionPanel;
    engine::Ref<engine::AudioSource> asource;
    std::shared_ptr<const engine::AudioClip> buttonClick;
    std::shared_ptr<const engine::AudioClip> activityAudio;
    std::shared_ptr<const engine::AudioClip> bodyInstantiateAudio;
    engine::Ref<engine::GameObject> trailEffect;
    engine::Ref<engine::GameObject> TutHand;
    engine::Ref<engine::AudioSource> bodyAudioSource;

    void BackToMenu();
    // Hides the hand; when every slot is filled the round ends a second later.
    bool isBodypartComplete();
    void CompleteBodyPartActivity();
    // One step of the panel's arrows: x grows the value, -0.1 shrinks it, both within 0..1.
    void S_move(float x);
    float ScrollValue() const;
    engine::Vector3 GetCurrentPlatformClickPosition() const;
    void DrawBrightEffect(engine::Vector3 position);
    // The one-shot star burst of a filled slot, at the one size every fill uses.
    engine::GameObject* EmitStarburst(engine::Vector3 at);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void SetScrollValue(float value);
    // The hand goes from the first offered part to its slot, again and again.
    void ShowHand();
    void Punch(double seconds, std::function<void()> onComplete);
    void ResetBody();
    void PlayConfetti();

    LearningRound round_;
};
