/*
 * Registers a pointer blocker that asks the ads network afresh at each query, and removes it on
 * destruction.
 */
#include "AdInputBlocker.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace platform {

AdInputBlocker::AdInputBlocker(engine::World& world, const AdsNetwork& ads) : world_(world) {
    hook_ = world.Service<engine::Input>().AddPointerBlocker([&ads] { return ads.InputBlocked(); });
}

AdInputBlocker::~AdInputBlocker() {
    // With no input service left there is nothing to unregister.
    if (auto* input = world_.FindService<engine::Input>()) input->RemovePointerBlocker(hook_);
}

}  // namespace platform
