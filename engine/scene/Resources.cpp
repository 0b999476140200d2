#include "Resources.h"

#include <string>

#include "TemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::shared_ptr<const Template> Resources::Load(std::string_view path) {
    auto found = TemplateRegistry::Find(path);
    if (!found) Log::Error("Resources: nothing is registered under '" + std::string(path) + "'");
    return found;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>(std::string(path));
    World* world = World::Current();
    if (!world) {
        request->asset_ = Load(path);
        request->done_ = true;
        return request;
    }
    // A one-shot hook: the request was made during a frame, so the load lands on the next one.
    auto hook = std::make_shared<World::HookId>(0);
    *hook = world->AddPhaseHook(FramePhase::Input, [world, request, hook] {
        request->asset_ = Load(request->path_);
        request->done_ = true;
        world->RemovePhaseHook(*hook);
    });
    return request;
}

}  // namespace engine
