#include "engine/events/RaycasterRegistry.h"

#include "engine/events/Raycaster.h"

namespace engine {

void RaycasterRegistry::Add(const Raycaster* raycaster) {
    if (!raycaster || std::find(raycasters_.begin(), raycasters_.end(), raycaster) != raycasters_.end()) return;
    // Stable: raycasters of one priority keep the order they registered in.
    auto at =
        std::upper_bound(raycasters_.begin(), raycasters_.end(), raycaster,
                         [](const Raycaster* a, const Raycaster* b) { return a->GetPriority() < b->GetPriority(); });
    raycasters_.insert(at, raycaster);
}

}  // namespace engine
