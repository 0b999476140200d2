/*
 * Runs layout in two passes per axis over a subtree: sizes are gathered from the leaves up, then
 * controllers apply them from the root down. Change notices only set a flag on the UI system,
 * while a forced rebuild goes straight to Rebuild. Inactive objects end the walk, together with
 * everything below them.
 */
#include "LayoutRebuilder.h"

#include "ILayoutController.h"
#include "ILayoutElement.h"
#include "RectTransform.h"
#include "UiSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool Live(const void* iface, Component* component) { return iface && component && component->IsActiveAndEnabled(); }

void CalculateInputs(Transform& node, int axis) {
    GameObject* object = node.GetGameObject();
    if (!object->ActiveInHierarchy()) return;
    for (Transform* child : node.Children()) CalculateInputs(*child, axis);
    for (ILayoutElement* element : object->GetComponents<ILayoutElement>()) {
        if (Live(element, dynamic_cast<Component*>(element))) element->CalculateLayoutInput(axis);
    }
}

void SetLayouts(Transform& node, int axis) {
    GameObject* object = node.GetGameObject();
    if (!object->ActiveInHierarchy()) return;
    const auto controllers = object->GetComponents<ILayoutController>();
    // Controllers that are not groups run first, so a size they give this object is settled before
    // its group places children.
    for (bool groups : {false, true}) {
        for (ILayoutController* controller : controllers) {
            if (controller->IsLayoutGroup() == groups && Live(controller, dynamic_cast<Component*>(controller))) {
                controller->SetLayout(axis);
            }
        }
    }
    for (Transform* child : node.Children()) SetLayouts(*child, axis);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    // Placing children during a rebuild changes their rects, which calls back here; the counter
    // stops that from requesting another rebuild.
    if (!rect || rebuilding_ > 0 || !rect->GetGameObject()) return;
    // Without a UI system there is no canvas to rebuild; immediate rebuilds still work.
    if (auto* system = rect->GetWorld().FindService<UiSystem>()) system->MarkLayoutDirty();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect) Rebuild(*rect);
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    ++rebuilding_;
    // Widths are fully applied before vertical inputs are read, so a height may depend on the
    // final width.
    for (int axis : {0, 1}) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
    --rebuilding_;
}

}  // namespace engine
