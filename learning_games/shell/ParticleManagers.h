#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/math/Vector3.h"
#include "learning_games/shell/ParticleElement.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// A learning scene's emitter of tagged effects. A one-shot effect removes itself once its particle
// system's duration has passed; a lasting one stays until the scene ends. A tag no element carries emits
// nothing, so a scene without an effect stays silent instead of failing.
class ParticleManagers : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float kLastingScale = 2.0f;
    static constexpr const char* kClickTag = "click";

    // Where world-space effects are attached.
    engine::Ref<engine::Transform> parent;
    // The first element with an equal tag wins.
    std::vector<ParticleElement> Particles;

    // The cached emitter, else the first one found in the open scenes; nullptr when there is none. The
    // cache empties itself when its scene goes.
    static ParticleManagers* Instance();
    static void SetInstance(ParticleManagers* instance) { _instance = instance; }

    // A one-shot effect at `emitLocation` (world, or a screen point for a canvas effect), scaled to
    // `sizeOfPS`; the copy, or nullptr for an unknown tag.
    engine::GameObject* EmitParticle(std::string_view particleTag, engine::Vector3 emitLocation, float sizeOfPS);
    // A lasting effect at double size.
    engine::GameObject* EmitParticle(std::string_view particleTag, engine::Vector3 emitLocation);
    void EmitMultipleParticles(const std::vector<std::string>& particleTags, engine::Vector3 emitLocation);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    const ParticleElement* GetParticleSytem(std::string_view v) const;
    void DestroyOncePlayed(engine::ParticleSystem* ps);

private:
    engine::GameObject* Copy(std::string_view particleTag, engine::Vector3 emitLocation,
                             const ParticleElement** element);
    engine::Vector3 CanvasPoint(engine::Vector3 screenPoint) const;

    static inline engine::Ref<ParticleManagers> _instance;
};
