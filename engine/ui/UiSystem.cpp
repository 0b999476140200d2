/*
 * Keeps the list of canvases, places and lays out the root ones when the LateTweens phase runs,
 * and works out the order in which canvases draw. The constructor ties the object to its world
 * through a phase hook and a registered raycaster; the destructor undoes both, since the hook
 * captures this object and the registry was given a pointer to a raycaster it owns. Marking the
 * layout dirty only sets a flag, which the next UpdateCanvases consumes.
 */
#include "UiSystem.h"

#include <algorithm>
#include <unordered_map>

#include "Canvas.h"
#include "LayoutRebuilder.h"
#include "RectTransform.h"
#include "UiRaycaster.h"
#include "engine/core/World.h"
#include "engine/events/RaycasterRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

UiSystem::UiSystem(World& world) : world_(world), raycaster_(std::make_unique<UiRaycaster>(world)) {
    hook_ = world.AddPhaseHook(FramePhase::LateTweens, [this] { UpdateCanvases(); });
    world.Service<RaycasterRegistry>().Add(raycaster_.get());
}

UiSystem::~UiSystem() {
    world_.RemovePhaseHook(hook_);
    if (auto* registry = world_.FindService<RaycasterRegistry>()) registry->Remove(raycaster_.get());
}

void UiSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    layoutDirty_ = true;
}

void UiSystem::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UiSystem::UpdateCanvases() {
    // The loops walk a copy, so a canvas added or removed during a placement or rebuild cannot
    // invalidate the iteration.
    const auto canvases = canvases_;
    for (Canvas* canvas : canvases) {
        if (canvas->IsRootCanvas()) canvas->UpdateRootPlacement();
    }
    if (!layoutDirty_) return;
    // Cleared before the rebuild, so a mark made while it runs survives for the next call.
    layoutDirty_ = false;
    for (Canvas* canvas : canvases) {
        if (!canvas->IsRootCanvas()) continue;
        if (auto* rect = RectTransform::Of(canvas->GetGameObject())) LayoutRebuilder::Rebuild(*rect);
    }
}

std::vector<const Canvas*> UiSystem::DrawUnitsInOrder() const {
    std::vector<const Canvas*> out;
    if (auto* renderer = world_.FindService<Renderer>()) {
        for (Camera* camera : renderer->CamerasByDepth()) {
            for (const DrawItem& item : renderer->DrawOrder(*camera)) {
                if (auto* canvas = dynamic_cast<const Canvas*>(item.drawable)) out.push_back(canvas);
            }
        }
    }
    std::vector<const Canvas*> overlays;
    for (const Canvas* canvas : canvases_) {
        if (canvas->IsDrawUnit() && canvas->DrawsAsOverlay()) overlays.push_back(canvas);
    }
    if (overlays.size() > 1) {
        std::unordered_map<const GameObject*, int> order;
        int index = 0;
        // Position in the world's object list breaks ties: two overlays with sorting order 5 at
        // positions 3 and 8 are drawn in that order, the one at 8 last.
        for (const GameObject* object : world_.LoadedObjects(false)) order[object] = index++;
        std::stable_sort(overlays.begin(), overlays.end(), [&](const Canvas* a, const Canvas* b) {
            if (a->OverlaySortingOrder() != b->OverlaySortingOrder())
                return a->OverlaySortingOrder() < b->OverlaySortingOrder();
            return order[a->GetGameObject()] < order[b->GetGameObject()];
        });
    }
    out.insert(out.end(), overlays.begin(), overlays.end());
    return out;
}

}  // namespace engine
