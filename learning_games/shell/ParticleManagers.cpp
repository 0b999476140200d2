/*
 * Spawns copies of particle templates chosen by tag and places them in canvas or world space. Both
 * EmitParticle overloads begin with Copy, which finds the tag's element and instantiates its
 * template, and both return nullptr when that yields nothing. They differ in lifetime: the
 * overload with a size schedules its copy's destruction, while the other leaves the copy in place
 * for its caller to manage.
 */
#include "learning_games/shell/ParticleManagers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::Vector3;

ParticleManagers* ParticleManagers::Instance() {
    // The scene is searched only while the cached reference is empty.
    if (!_instance) _instance = engine::GameObject::FindObjectOfType<ParticleManagers>();
    return _instance.Get();
}

const ParticleElement* ParticleManagers::GetParticleSytem(std::string_view v) const {
    // With duplicate tags the first element wins. The result points into Particles, so it holds
    // only while that list is unchanged.
    for (const ParticleElement& element : Particles) {
        if (element.ParticleTag == v) return &element;
    }
    return nullptr;
}

// `found` is written even when no copy is made, and it may be null. A non-null copy guarantees a
// non-null element, so callers test the copy before reading the element.
engine::GameObject* ParticleManagers::Copy(std::string_view particleTag, Vector3 emitLocation,
                                           const ParticleElement** found) {
    const ParticleElement* element = GetParticleSytem(particleTag);
    *found = element;
    if (!element || !element->Particle) return nullptr;
    engine::GameObject* copy = element->Particle->Instantiate();
    if (copy) copy->GetTransform()->SetPosition(emitLocation);
    return copy;
}

// Converts a screen point to this object's own rect, the space its children's local positions use.
// Without a rect the x and y pass through unchanged.
Vector3 ParticleManagers::CanvasPoint(Vector3 screenPoint) const {
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    const engine::Canvas* canvas = GetGameObject()->GetComponentInParent<engine::Canvas>(true);
    if (!rect) return {screenPoint.x, screenPoint.y, 0};
    const engine::Vector2 local = engine::RectTransform::ScreenPointToLocalPoint(
        *rect, screenPoint.XY(), canvas ? canvas->EventCamera() : nullptr);
    return {local.x, local.y, 0};
}

// The returned copy is already scheduled for destruction, so callers should not hold on to it.
engine::GameObject* ParticleManagers::EmitParticle(std::string_view particleTag, Vector3 emitLocation, float sizeOfPS) {
    const ParticleElement* element = nullptr;
    engine::GameObject* copy = Copy(particleTag, emitLocation, &element);
    if (!copy) return nullptr;
    engine::Transform* t = copy->GetTransform();
    const Vector3 size{sizeOfPS, sizeOfPS, sizeOfPS};
    if (element->isCanvasObject) {
        // Parent first: the local position and scale set next are relative to it.
        t->SetParent(GetTransform(), true);
        t->SetLocalPosition(CanvasPoint(emitLocation));
        t->SetLocalScale(size);
    } else {
        // World effects go under `parent` when one is set, otherwise under this object.
        t->SetParent(parent ? parent.Get() : GetTransform(), true);
        t->SetPosition(emitLocation);
        t->SetLocalScale(size);
    }
    auto* system = copy->GetComponentInChildren<engine::ParticleSystem>(true);
    if (system) system->Play();
    // The whole copy goes, also when its system sits on a child.
    engine::Object::Destroy(copy, system ? system->Duration() : 0.0);
    return copy;
}

engine::GameObject* ParticleManagers::EmitParticle(std::string_view particleTag, Vector3 emitLocation) {
    const ParticleElement* element = nullptr;
    engine::GameObject* copy = Copy(particleTag, emitLocation, &element);
    if (!copy) return nullptr;
    copy->SetActive(true);
    engine::Transform* t = copy->GetTransform();
    t->SetLocalScale({kLastingScale, kLastingScale, kLastingScale});
    t->SetParent(GetTransform(), true);
    t->SetPosition(emitLocation);
    // Activating the copy may already have started its system, so Play is called only when it is
    // idle.
    if (auto* system = copy->GetComponentInChildren<engine::ParticleSystem>(true); system && !system->IsPlaying())
        system->Play();
    return copy;
}

// A tag without a template is skipped and the rest are still emitted; a tag listed twice is
// emitted twice.
void ParticleManagers::EmitMultipleParticles(const std::vector<std::string>& particleTags, Vector3 emitLocation) {
    for (const std::string& tag : particleTags) EmitParticle(tag, emitLocation);
}

void ParticleManagers::OnPointerClick(engine::PointerEventData& eventData) {
    EmitParticle(kClickTag, {eventData.position.x, eventData.position.y, 0});
}

// Destroys the object that holds the system itself, so for a system on a child the parent object
// remains.
void ParticleManagers::DestroyOncePlayed(engine::ParticleSystem* ps) {
    if (!ps) return;
    engine::Object::Destroy(ps->GetGameObject(), ps->Duration());
}
