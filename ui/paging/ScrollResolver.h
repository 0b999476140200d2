#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

// A scroll view inside other scroll views: a drag mostly along a direction it does not scroll belongs to
// its ancestors (a sideways drag on a vertical list moves the horizontal pager around it), from the drag's
// begin to its end. onDragBegins and onDragEnds are raised for every drag, whoever scrolls.
class ScrollResolver : public engine::ScrollRect {
public:
    bool routeToParent = false;
    engine::Event<> onDragBegins;
    engine::Event<> onDragEnds;

    // Runs `action` on every live handler of kind Handler on each ancestor, from the direct parent up to
    // the root, in component order on each.
    template <class Handler>
    void DoForParents(const std::function<void(Handler&)>& action) const {
        std::vector<engine::Ref<engine::Component>> handlers;
        for (engine::Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
            for (Handler* handler : t->GetGameObject()->GetComponents<Handler>()) {
                auto* component = dynamic_cast<engine::Component*>(handler);
                if (component && component->IsActiveAndEnabled()) handlers.emplace_back(component);
            }
        }
        // A handler may change the hierarchy; what is gone by its turn is skipped.
        for (const auto& ref : handlers) {
            engine::Component* component = ref.Get();
            if (component && component->IsActiveAndEnabled()) action(*dynamic_cast<Handler*>(component));
        }
    }

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
