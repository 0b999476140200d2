#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "learning_games/balloon_pop/AnswerType.h"
#include "learning_games/balloon_pop/ItemType.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class BalloonManager;

// One pooled balloon: parked below the screen until launched, then rising for 12 s with a picture, the
// target's or a decoy's, and popped by a tap.
class Balloon : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    bool isSpawnable = true;
    engine::Ref<engine::Image> objectImage;
    engine::Ref<engine::Image> balloonImage;
    std::vector<engine::Color> randomColor;
    engine::Ref<engine::ParticleSystem> particleSytem;
    engine::Ref<engine::GameObject> answerObjects;
    std::shared_ptr<const engine::AudioClip> audioClip;
    std::shared_ptr<const engine::AudioClip> balloonBrust;
    engine::Ref<BalloonManager> balloonManager;
    AnswerType currentAnswer;
    double animationDuration = 12;
    bool isPoppable = true;
    bool isCorrectAnswer = false;
    std::vector<engine::SpritePtr> extraImanges;
    std::vector<std::shared_ptr<const engine::AudioClip>> randomAudios;
    std::vector<std::shared_ptr<const engine::AudioClip>> selectedAudios;
    engine::Ref<engine::GameObject> SelectObject;
    engine::SpritePtr shineEffect;
    engine::Ref<engine::AudioSource> audioSource;
    // The height the balloon rises to and the one it parks at, in its parent's units.
    float riseTo = 720;
    float parkAt = -360;

    void SetData(BalloonManager* manager, const AnswerType& answer, ItemType type);
    void SetRandomBalloonColor(const AnswerType& answer, ItemType type);
    void StartAnim();
    void ResetObject();
    void OnBalloonClicked();
    void ShowParticleOnClick(const std::string& spriteName);
    const AnswerType& GetCurrentAnswer() const { return currentAnswer; }
    bool IsSpawnable() const { return isSpawnable; }
    void SetSpawnStatus(bool status) { isSpawnable = status; }

    // Uniform picks, none from an empty list.
    static engine::SpritePtr GetRandomImage(const std::vector<engine::SpritePtr>& images);
    static std::shared_ptr<const engine::AudioClip> GetRandomAudioClip(
        const std::vector<std::shared_ptr<const engine::AudioClip>>& clips);
    // The engine's colour equality: squared RGBA difference below 1e-10.
    static bool SameColor(const engine::Color& a, const engine::Color& b);
    // An index in [0, count - 1), never `avoid` unless it is the only choice; -1 for fewer than two.
    static int DrawBefore(int count);

private:
    void ShowGlow();
};
