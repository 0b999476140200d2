#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// Lookups the tracing figures are read by: direct children by tag, and a rectangle's size on screen.
class CommonUtil {
public:
    // The first direct child with the tag; nullptr for an empty tag, no parent or no match.
    static engine::Transform* FindChildByTag(const engine::Transform* parent, std::string_view tag);
    static std::vector<engine::Transform*> FindChildrenByTag(const engine::Transform* parent, std::string_view tag);
    // Position: world x and the screen height less world y; size: the rectangle's size times its world scale.
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform& transform);
};
