/*
 * Answers size queries by scanning the active and enabled layout elements on one object, keeping a
 * best value and its priority as it goes. Each query reads the components afresh, so nothing is
 * cached between calls.
 */
#include "LayoutUtility.h"

#include "ILayoutElement.h"
#include "LayoutElement.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class Read>
float Property(const RectTransform& rect, Read read) {
    float best = 0.0f;
    int bestPriority = -1000000;
    for (ILayoutElement* element : rect.GetGameObject()->GetComponents<ILayoutElement>()) {
        auto* component = dynamic_cast<Component*>(element);
        if (!component || !component->IsActiveAndEnabled()) continue;
        const float value = read(*element);
        // Negative means no opinion, so a high-priority element can leave this size to a lower
        // one; zero is a real answer and does override.
        if (value < 0.0f) continue;
        const int priority = element->LayoutPriority();
        // With values 50 at priority 0, 30 at priority 1 and 40 at priority 1, the result is 40:
        // priority beats size, then size breaks the tie.
        if (priority > bestPriority || (priority == bestPriority && value > best)) {
            best = value;
            bestPriority = priority;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect, [axis](const ILayoutElement& e) { return e.LayoutMin(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Property(rect, [axis](const ILayoutElement& e) { return e.LayoutPreferred(axis); });
    const float min = GetMinSize(rect, axis);
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, [axis](const ILayoutElement& e) { return e.LayoutFlexible(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (LayoutElement* element : rect.GetGameObject()->GetComponents<LayoutElement>()) {
        if (element->IsActiveAndEnabled() && element->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
