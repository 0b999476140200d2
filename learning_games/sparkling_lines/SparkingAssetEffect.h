#pragma once

#include <memory>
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
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// The sparkling lines' controller: the entry (intro voice, banner, no menu music), the spark copies and
// their whoosh, the fireworks with their bang, and the back road. Lines (TouchDrawer, SparklingLine)
// call it; the next line may start once the firework of the last one has gone off.
class SparkingAssetEffect : public engine::Component {
public:
    SparkingAssetEffect();

    // The spark: an inactive object with the burning particle system, copied for each burn.
    engine::Ref<engine::GameObject> brightEffect;
    engine::Ref<engine::ParticleSystem> BOMB;
    std::vector<engine::Ref<engine::ParticleSystem>> bombList;
    engine::Ref<engine::AudioSource> asource;
    std::shared_ptr<const engine::AudioClip> wooshClip, blastClip, buttonClick, activityAudio;
    bool isBackHome = false;
    std::vector<engine::Color> trailColor;
    engine::Ref<engine::Transform> TopCanvas;

    void BackToMenu();
    void sparklePlayAudio(const std::shared_ptr<const engine::AudioClip>& clip);
    void sparkleFireworks(engine::Vector3 position);
    void FinalSparkling(engine::Vector3 position) { sparkleFireworks(position); }
    void DrawBrightEffect(engine::Vector3 position);
    // The pointer's world point, z 0: the first touch on a touch screen, else the mouse.
    static engine::Vector3 GetCurrentPlatformClickPosition(const engine::Camera* camera);

    // A playing copy of the spark under TopCanvas (nullptr without a spark).
    engine::GameObject* NewSpark();
    // The burn's loop, until the bang cuts it.
    void StartWhoosh();
    engine::Color TrailColour(int index) const;
    // Fireworks started so far in this scene.
    int FireworkCount() const { return fireworks_; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Firework(engine::Vector3 position);

    LearningRound round_;
    int fireworks_ = 0;
};
