/*
 * Works out the fade and input gating that apply to an object by folding in the enabled groups
 * from it up towards the root.
 */
#include "CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::State CanvasGroup::Resolve(const GameObject* object) {
    State state;
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            state.alpha *= group->alpha_;
            state.interactable = state.interactable && group->interactable_;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
            stop = stop || group->ignoreParentGroups_;
        }
        // The stop takes effect after the whole object, so groups beside the ignoring one still
        // count and only ancestors are cut off.
        if (stop) break;
    }
    return state;
}

}  // namespace engine
