/*
 * Answers raycasts from a plain list of rectangles, so a test decides exactly what lies under the
 * pointer. The object enters itself in the world's RaycasterRegistry when constructed and leaves
 * it when destroyed, so the world must outlive it.
 */
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/events/Raycaster.h"
#include "engine/events/RaycasterRegistry.h"
#include "engine/math/Rect.h"

namespace testsupport {

// A stand-in for a UI canvas's raycaster: screen rectangles in draw order (later drawn on top), each
// optionally inside a group that can stop blocking raycasts, as a canvas group does.
class FakeRaycaster : public engine::Raycaster {
public:
    struct Group {
        bool blocksRaycasts = true;
    };
    struct Element {
        engine::Ref<engine::GameObject> object;
        engine::Rect rect;
        // Not owned: the group must outlive the element. It is read at each raycast, so a changed
        // flag counts from the next one; null means no group.
        const Group* group = nullptr;
        bool raycastTarget = true;
    };

    FakeRaycaster(engine::World& world, Priority priority = Priority::Ui, int sortOrder = 0)
        : world_(world), priority_(priority), sortOrder_(sortOrder) {
        world_.Service<engine::RaycasterRegistry>().Add(this);
    }
    ~FakeRaycaster() override { world_.Service<engine::RaycasterRegistry>().Remove(this); }

    // The returned reference lets a test adjust the element, but only until the next Add, which
    // may move the vector's storage.
    Element& Add(engine::GameObject* object, engine::Rect rect, const Group* group = nullptr) {
        elements.push_back({object, rect, group, true});
        return elements.back();
    }

    void Raycast(const engine::PointerEventData& data, std::vector<engine::RaycastResult>& results) const override {
        // Walked backwards so that the topmost hit comes first: with A added before an overlapping
        // B, the results are B, then A. A skipped element does not hide those beneath it.
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            engine::GameObject* object = it->object.Get();
            if (!object || !object->ActiveInHierarchy() || !it->raycastTarget) continue;
            if (it->group && !it->group->blocksRaycasts) continue;
            if (!it->rect.Contains(data.position)) continue;
            engine::RaycastResult hit;
            hit.gameObject = object;
            hit.screenPosition = data.position;
            results.push_back(hit);
        }
    }
    Priority GetPriority() const override { return priority_; }
    int SortOrderPriority() const override { return sortOrder_; }

    std::vector<Element> elements;

private:
    engine::World& world_;
    Priority priority_;
    int sortOrder_;
};

}  // namespace testsupport
