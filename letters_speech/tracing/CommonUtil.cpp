/*
 * Reads the object tree and geometry of tracing figures without keeping any state; the returned
 * pointers are not owned by the caller.
 */
#include "letters_speech/tracing/CommonUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

engine::Transform* CommonUtil::FindChildByTag(const engine::Transform* parent, std::string_view tag) {
    if (tag.empty() || !parent) return nullptr;
    for (engine::Transform* child : parent->Children())
        if (child->GetGameObject()->CompareTag(tag)) return child;
    return nullptr;
}

// Keeps the children's order and does not look at grandchildren; an empty tag or a null parent
// gives an empty list.
std::vector<engine::Transform*> CommonUtil::FindChildrenByTag(const engine::Transform* parent, std::string_view tag) {
    std::vector<engine::Transform*> found;
    if (tag.empty() || !parent) return found;
    for (engine::Transform* child : parent->Children())
        if (child->GetGameObject()->CompareTag(tag)) found.push_back(child);
    return found;
}

engine::Rect CommonUtil::RectTransformToScreenSpace(const engine::RectTransform& transform) {
    const engine::Vector3 position = transform.Position();
    const engine::Vector3 scale = transform.LossyScale();
    const engine::Vector2 size = transform.Size();
    const engine::Screen* screen = engine::Screen::Current();
    const float height = screen ? static_cast<float>(screen->Height()) : 0.0f;
    // On a screen 800 high, world y 300 becomes 500, and a 100 by 40 rectangle at scale 2 becomes
    // 200 by 80. With no screen the height counts as 0.
    return {position.x, height - position.y, size.x * scale.x, size.y * scale.y};
}
