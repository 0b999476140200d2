#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "activity_framework/phases/Phase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"

class GameStateManager;
class MerrowinAudioController;

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace com::Merrowin::Core {

// The controller of a game scene: runs its phases in order, wrapping round after the last, routes the
// hardware back key to the game's overlay, picks the music and tap of the running sub-activity and gives
// the feedback of a wrong drop.
class GameController : public FabloBehaviourSingleton<GameController> {
public:
    // A wrong drop moves the shake object down by this much and then up and down around its place, in its
    // parent's space (a parented object keeps its place; the world position is never mixed in).
    static constexpr float kShakeDown = 5.0f;
    static constexpr float kShakeSwing = 10.0f;
    static constexpr double kShakeLegSeconds = 0.035;
    static constexpr int kShakeSwings = 3;

    // Set in the scene, in playing order.
    std::vector<engine::Ref<Phase>> phases;
    engine::Ref<Phase> currentPhase;
    // Set in the scene: the bakery's ingredient state machine and the puff the drag handlers play.
    engine::Ref<GameStateManager> gameStateManager;
    engine::Ref<engine::ParticleSystem> commonPoofEffect;
    // A popup sets it while open; the controller's own back handling runs only while it is false.
    bool isBackDisable = false;
    // What shakes on a wrong drop; each phase that has one sets it when it starts.
    engine::Ref<engine::GameObject> shakeObj;
    // Looked up when the controller is enabled.
    engine::Ref<MerrowinAudioController> audioManager;

    std::int16_t PhaseIndex() const { return _phaseIndex; }

    // The variant the child chose in the selection phase.
    virtual int SelectedItemId() const { return selectedItemId_; }
    virtual void SetSelectedItemId(int value) { selectedItemId_ = value; }
    // SelectedItemId as an index into a per-variant list of `count` entries; outside it, one log line
    // naming the list and no index, so a game never reads past its table.
    std::optional<std::size_t> SelectedIndexIn(std::size_t count, std::string_view listName) const;

    void ActivateNextPhase();
    void ActivateLastPhase();
    void Restart();
    void DisableAllPhases();
    void PauseCurrentPhases();
    void PlayCurrentPhases();
    void PlayShakeEffect();
    void ChangeAudioClip();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackPressed();
    void EndCurrentPhase();

    std::int16_t _phaseIndex = -1;
    int selectedItemId_ = 0;
    engine::TweenHandle shake_;
    engine::Vector3 shakeHome_;
};

}  // namespace com::Merrowin::Core
