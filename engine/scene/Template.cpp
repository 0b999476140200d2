/*
 * Creates objects by handing a template's stored builder and path to InstantiateFromBuilder(); the
 * free function adds a null check, so the result of a failed load can be passed straight in.
 */
#include "Template.h"

#include "engine/core/Log.h"

namespace engine {

GameObject* Template::Instantiate(Transform* parent, bool worldPositionStays) const {
    return InstantiateFromBuilder(builder_, parent, worldPositionStays, path_);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the template is missing (was its load empty?)");
        return nullptr;
    }
    return original->Instantiate(parent, worldPositionStays);
}

}  // namespace engine
