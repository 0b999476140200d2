/*
 * Builds the shared DefaultResources object from its template when first asked, then returns it
 * from _instance.
 */
#include "ui/kit/DefaultResources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace Kestrelwood::Common {

DefaultResources* DefaultResources::Instance() {
    if (_instance.Get()) return _instance.Get();
    auto resource = engine::Resources::Load(kResourcePath);
    if (!resource) return nullptr;  // the loader has logged the missing path
    engine::GameObject* object = resource->Instantiate();
    auto* found = object ? object->GetComponent<DefaultResources>() : nullptr;
    if (!found) {
        engine::Log::Error(std::string("template \"") + kResourcePath + "\" holds no DefaultResources");
        // The useless copy is removed, or each failed call would leave one in the scene. Failures
        // are not remembered, so the next call loads again.
        if (object) engine::Object::Destroy(object);
        return nullptr;
    }
    _instance = engine::Ref<DefaultResources>(found);
    return found;
}

}  // namespace Kestrelwood::Common
