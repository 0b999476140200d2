#include "ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "EmitterShape.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

// Cycles of a looping timeline one step may run through (a tiny duration or a huge step).
constexpr int kMaxCyclesPerStep = 64;
constexpr double kShortestDuration = 1e-3;
constexpr int kDefaultSpritePixels = 64;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return GetGameObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) system->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Family(withChildren)) {
        if (system->playing_ || !system->particles_.empty()) return true;
    }
    return false;
}

void ParticleSystem::PlaySelf() {
    if (emitting_) return;
    if (!playing_) {
        const std::uint32_t seed =
            settings.seed != 0 ? settings.seed : static_cast<std::uint32_t>(Random::Range(1, INT_MAX));
        random_.seed(seed);
    }
    playing_ = true;
    emitting_ = true;
    delayLeft_ = std::max(0.0, settings.startDelay);
    time_ = 0.0;
    rateCarry_ = 0.0;
    burstCyclesDone_.assign(settings.bursts.size(), 0);
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(0, settings.maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    Particle p;
    p.lifetime = settings.startLifetime.Pick(random_);
    if (p.lifetime <= 0.0f) return;
    const EmitterShape::Start start = EmitterShape::Pick(settings.shape, random_);
    const float speed = settings.startSpeed.Pick(random_);
    p.startSize = std::max(0.0f, settings.startSize.Pick(random_));
    p.rotation = settings.startRotation.Pick(random_);
    p.angularVelocity = settings.angularVelocity.Pick(random_);
    p.startColor = settings.startColor;
    const Vector3 position{start.position.x, start.position.y, 0.0f};
    const Vector3 velocity{start.direction.x * speed, start.direction.y * speed, 0.0f};
    if (settings.simulationSpace == ParticleSimulationSpace::World) {
        const Transform* t = GetTransform();
        p.position = t->TransformPoint(position);
        p.velocity = t->TransformVector(velocity);
        p.startSize *= std::fabs(t->LossyScale().x);
        p.rotation += t->EulerAngles().z;
    } else {
        p.position = position;
        p.velocity = velocity;
    }
    p.size =
        p.startSize *
        (settings.sizeOverLifetime.Keys().empty() ? 1.0f : static_cast<float>(settings.sizeOverLifetime.Evaluate(0.0)));
    p.color = p.startColor * settings.colorOverLifetime.Evaluate(0.0f);
    particles_.push_back(p);
}

void ParticleSystem::EmitTimeline(double from, double to) {
    rateCarry_ += std::max(0.0f, settings.rateOverTime) * (to - from);
    rateCarry_ = std::min(rateCarry_,
                          static_cast<double>(std::max(0, settings.maxParticles)) + 1.0);  // huge rates stay countable
    const int steady = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= steady;
    Emit(steady);
    for (std::size_t i = 0; i < settings.bursts.size() && i < burstCyclesDone_.size(); ++i) {
        const ParticleBurst& burst = settings.bursts[i];
        int& done = burstCyclesDone_[i];
        if (done >= burst.cycles || burst.time > to) continue;
        // Repeats due by `to` (all of them when they have no gap), emitted together.
        const double due =
            burst.interval > 0.0 ? std::floor((to - burst.time) / burst.interval + 1e-9) + 1.0 : burst.cycles;
        const int upTo = static_cast<int>(std::min<double>(burst.cycles, due));
        const long long total = static_cast<long long>(std::max(0, burst.count)) * (upTo - done);
        Emit(static_cast<int>(std::min<long long>(INT_MAX, total)));
        done = std::max(done, upTo);
    }
}

void ParticleSystem::AgeParticles(float seconds) {
    if (particles_.empty()) return;
    Vector3 gravity{settings.gravity.x, settings.gravity.y, 0.0f};
    if (settings.simulationSpace == ParticleSimulationSpace::Local)
        gravity = GetTransform()->InverseTransformVector(gravity);
    const bool sized = !settings.sizeOverLifetime.Keys().empty();
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        p.size = p.startSize * (sized ? static_cast<float>(settings.sizeOverLifetime.Evaluate(life)) : 1.0f);
        p.color = p.startColor * settings.colorOverLifetime.Evaluate(life);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(double seconds) {
    if (!playing_ && particles_.empty()) return;
    seconds = std::max(0.0, seconds);
    AgeParticles(static_cast<float>(seconds));
    if (emitting_) {
        double step = seconds;
        if (delayLeft_ > 0.0) {
            delayLeft_ -= step;
            step = delayLeft_ > 0.0 ? -1.0 : -delayLeft_;
            delayLeft_ = std::max(0.0, delayLeft_);
        }
        if (step >= 0.0) {
            const double duration = std::max(kShortestDuration, settings.duration);
            double from = time_;
            double to = time_ + step;
            for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
                if (to < duration) {
                    EmitTimeline(from, to);
                    time_ = to;
                    break;
                }
                EmitTimeline(from, duration);
                if (!settings.looping) {
                    time_ = duration;
                    emitting_ = false;
                    break;
                }
                to -= duration;
                from = 0.0;
                time_ = 0.0;
                burstCyclesDone_.assign(settings.bursts.size(), 0);
            }
        }
    }
    FinishIfPlayedOut();
}

void ParticleSystem::FinishIfPlayedOut() {
    if (!playing_ || emitting_ || !particles_.empty()) return;
    playing_ = false;
    Ref<ParticleSystem> self(this);
    onStopped.Invoke();
    if (!self || !GetGameObject()) return;  // a listener destroyed it
    switch (settings.stopAction) {
        case ParticleStopAction::Disable:
            GetGameObject()->SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            Object::Destroy(GetGameObject());
            break;
        case ParticleStopAction::None:
        case ParticleStopAction::Callback:
            break;
    }
}

Vector3 ParticleSystem::ParticleWorldPosition(int index) const {
    const Particle& p = particles_.at(static_cast<std::size_t>(index));
    return settings.simulationSpace == ParticleSimulationSpace::Local ? GetTransform()->TransformPoint(p.position)
                                                                      : p.position;
}

float ParticleSystem::ParticleWorldSize(int index) const {
    const Particle& p = particles_.at(static_cast<std::size_t>(index));
    return settings.simulationSpace == ParticleSimulationSpace::Local
               ? p.size * std::fabs(GetTransform()->LossyScale().x)
               : p.size;
}

const SpritePtr& ParticleSystem::ParticleSprite() const {
    if (settings.sprite) return settings.sprite;
    if (!defaultSprite_) {
        ShapeStyle circle;
        circle.kind = ShapeKind::Circle;
        circle.width = circle.height = kDefaultSpritePixels;
        defaultSprite_ = GetWorld().Service<ArtKit>().Shape(circle, "particle");
    }
    return defaultSprite_;
}

void ParticleSystem::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const {
    if (drawnByCanvas_ || particles_.empty() || !camera.Sees(GetGameObject()->Layer())) return;
    out.push_back(DrawItem::Of(*this, settings.sortingLayerName, settings.sortingOrder, this));
}

void ParticleSystem::Draw(DrawContext& context) const {
    const SpritePtr& sprite = ParticleSprite();
    if (!sprite) return;
    const Vector2 spriteSize = sprite->WorldSize();
    const float fit = std::max(spriteSize.x, spriteSize.y);
    if (fit <= 0.0f) return;
    const Affine2D base = settings.simulationSpace == ParticleSimulationSpace::Local
                              ? GetTransform()->LocalToWorldMatrix()
                              : Affine2D::Identity();
    for (const Particle& p : particles_) {
        const float scale = p.size / fit;
        context.DrawSprite(*sprite, base * Affine2D::TRS(p.position, p.rotation, {scale, scale, 1.0f}), p.color);
    }
}

void ParticleSystem::OnEnable() {
    GetWorld().Service<Renderer>().AddSource(this);
    if (settings.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->RemoveSource(this);
    particles_.clear();
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::LateUpdate() {
    const Clock& clock = GetWorld().GetClock();
    Simulate(settings.useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

}  // namespace engine
