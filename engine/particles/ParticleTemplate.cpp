#include "ParticleTemplate.h"

#include "ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateRegistry.h"

namespace engine {

void ParticleTemplate::Register(std::string path, ParticleSettings settings, Extend extend) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    TemplateRegistry::Register(std::move(path), [settings = std::move(settings), extend = std::move(extend),
                                                 name = std::move(name)](Transform* parent) {
        GameObject* root = GameObject::Create(name, parent);
        root->SetActive(false);
        root->AddComponent<ParticleSystem>()->settings = settings;
        if (extend) extend(*root);
        root->SetActive(true);
        return root;
    });
}

ParticleSystem* ParticleTemplate::Spawn(std::string_view path, Transform* parent, const Vector3& worldPosition) {
    auto effect = Resources::Load(path);
    if (!effect) return nullptr;
    GameObject* copy = effect->Instantiate(parent, false);
    if (!copy) return nullptr;
    copy->GetTransform()->SetPosition(worldPosition);
    auto* system = copy->GetComponent<ParticleSystem>();
    if (!system) Log::Warning("particle template '" + std::string(path) + "' made an object without a particle system");
    return system;
}

}  // namespace engine
