#pragma once

// Particles and lines: 2D particle systems (ParticleSystem, made from templates with ParticleTemplate),
// lines through points (LineRenderer) and trails behind moving objects (TrailRenderer), all drawn through
// the renderer's draw order by sorting layer and order in layer.
//
// A particle system emits on a timeline of `duration` seconds (looping or once, after a start delay):
// bursts at given times and a steady rate, from a cone, circle or box, with start lifetime, speed, size,
// rotation and colour, gravity, and colour and size over each particle's life. It simulates in its
// object's space (moving, turning and scaling with it) or in world space, and draws every particle with
// an art-kit sprite. With a seed it replays exactly. Once played out it calls onStopped and takes its
// stop action (disable or destroy its object).
//
// What it does not do: collisions, sub-emitters, noise, texture sheets, trails of particles, meshes,
// per-particle sorting against other renderers (a system is one draw item). It reads no switches.

#include <random>
#include <vector>

#include "ParticleSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Drawable.h"

namespace engine {

class ParticleSystem : public Component, public DrawSource, public Drawable {
public:
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        Color startColor;
        Color color;
    };

    ParticleSystem() = default;

    // Placed in the scene (or by a template) before the object activates.
    ParticleSettings settings;

    // Play starts (or resumes emitting) from the start of the timeline and its delay; a system that is
    // still emitting keeps going. With children, every particle system below does the same.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits now, whatever the timeline says.
    void Emit(int count);

    // From Play until it has played out (or Stop cleared it).
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsStopped() const { return !playing_ && particles_.empty(); }
    // Playing or showing particles, here or (with children) below.
    bool IsAlive(bool withChildren = true) const;

    double Duration() const { return settings.duration; }
    void SetDuration(double seconds) { settings.duration = seconds; }
    // Seconds into the current cycle (0 during the start delay).
    double Time() const { return time_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    Vector3 ParticleWorldPosition(int index) const;
    // Size of a particle in world units as drawn.
    float ParticleWorldSize(int index) const;

    // The effect played out: emission over and the last particle gone (not after a disable).
    Event<> onStopped;

    // One simulation step of `seconds`, as a frame does.
    void Simulate(double seconds);

    // A system that a UI graphic draws in its canvas (in canvas units) is left out of the cameras' lists,
    // which would otherwise draw the same particles again as giant world sprites.
    void SetDrawnByCanvas(bool drawnByCanvas) { drawnByCanvas_ = drawnByCanvas; }
    bool DrawnByCanvas() const { return drawnByCanvas_; }

    void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const override;
    void Draw(DrawContext& context) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void EmitOne();
    void EmitTimeline(double from, double to);
    void AgeParticles(float seconds);
    void FinishIfPlayedOut();
    const SpritePtr& ParticleSprite() const;

    std::vector<Particle> particles_;
    std::vector<int> burstCyclesDone_;  // per burst, this cycle
    std::mt19937 random_{1u};
    bool playing_ = false;
    bool emitting_ = false;
    bool drawnByCanvas_ = false;
    double delayLeft_ = 0.0;
    double time_ = 0.0;
    double rateCarry_ = 0.0;
    mutable SpritePtr defaultSprite_;
};

}  // namespace engine
